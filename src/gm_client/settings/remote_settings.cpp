/*
 * Reads list settings into typed vectors and announces a reception in two stages.
 * RemoteSettingsReceived is raised at once, so that remote variables can take their values;
 * Initialized follows after a fixed update, when those values are in place.
 */
#include "gm_client/settings/remote_settings.h"

#include "engine/json/serializer.h"
#include "foundation/run_once.h"
#include "foundation/scheduler/coroutine_controller.h"

namespace quendrix::gm_client {

template <class T>
std::vector<T> ZanRemoteSettingsProvider::GetArray(std::string_view key, std::vector<T> defaultValue) const {
    const engine::Json::Array* list = FindList(key);
    if (list == nullptr) {
        return defaultValue;
    }
    std::vector<T> values;
    // Elements are converted one by one, so a bad one costs only itself: as int, [1, "x", 3] gives
    // {1, 3}.
    for (const engine::Json& element : *list) {
        try {
            values.push_back(engine::FromJson<T>(element));
        } catch (const engine::JsonError&) {
            continue;
        }
    }
    // An empty list also ends here, so the server cannot use one to say "no elements".
    return values.empty() ? defaultValue : values;
}

// The template's body is visible only in this file, so a further element type needs its own line
// here, or its callers will not link.
template std::vector<bool> ZanRemoteSettingsProvider::GetArray(std::string_view, std::vector<bool>) const;
template std::vector<int> ZanRemoteSettingsProvider::GetArray(std::string_view, std::vector<int>) const;
template std::vector<float> ZanRemoteSettingsProvider::GetArray(std::string_view, std::vector<float>) const;
template std::vector<std::string> ZanRemoteSettingsProvider::GetArray(std::string_view, std::vector<std::string>) const;

void ZanRemoteSettingsProvider::SetRemoteSettingsReceived(bool isSuccess) {
    using foundation::CoroutineController;
    constexpr const char* kRoutineKey = "gmRemoteSettingsInitialization";

    // Set before the event, because listeners such as RemoteVariable::TryUpdateValue check this
    // flag.
    _isRemoteSettingsReceived = isSuccess;
    _remoteSettingsReceived.RaiseGuarded(isSuccess);
    const auto announce = engine::Bind(this, [this, isSuccess] {
        // Set whatever isSuccess says, so that the game can also start on defaults.
        _isInitialized = true;
        _initialized.RaiseGuarded(isSuccess);
    });
    // Under a busy key the second of two quick receptions would never be announced.
    const bool isKeyBusy = CoroutineController::IsCoroutineRunning(kRoutineKey);
    CoroutineController::DoAfterFixedUpdate(announce, isKeyBusy ? CoroutineController::Key() : kRoutineKey,
                                            /*ignoreTimeScale=*/false);
}

void ZanRemoteSettingsProvider::DoAfterInitialized(std::function<void()> action) {
    foundation::RunOnceWhenReady(_isInitialized, _initialized, std::move(action));
}

} // namespace quendrix::gm_client
