/*
 * Keeps a tunable in step with the remote settings. The constructor of RemoteValue calls Follow,
 * which takes a value that is already there and subscribes to later receptions. Each reception
 * that holds the key goes through TryUpdateValue to UpdateValue, which reads the value afresh and
 * puts the default in place of an unusable one.
 */
#include "gm_client/settings/remote_variable.h"

#include <cmath>

#include "engine/json/json.h"
#include "gm_client/settings/remote_settings.h"
#include "gm_client/zan_gm.h"

namespace quendrix::gm_client {
namespace {

/// A value that does not parse reads as the variable's own default.
template <class T>
T ReadSetting(const std::string& key, const T& defaultValue) {
    const ZanRemoteSettingsProvider& settings = ZanGm::RemoteSettings();
    if constexpr (std::is_same_v<T, bool>) {
        return settings.GetBool(key, defaultValue);
    } else if constexpr (std::is_same_v<T, int>) {
        return settings.GetInt(key, defaultValue);
    } else if constexpr (std::is_same_v<T, float>) {
        return settings.GetFloat(key, defaultValue);
    } else {
        return settings.GetString(key, defaultValue);
    }
}

template <class T>
bool IsFinite(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        return std::isfinite(value);
    }
    return true;
}

} // namespace

// Must not move into the base constructor: UpdateValue is still pure virtual there, and the
// members it writes do not exist yet.
void RemoteVariable::Follow() {
    if (!_remoteKey.empty()) {
        TryUpdateValue();
        ZanGm::RemoteSettings().RemoteSettingsReceived().Subscribe(this, &RemoteVariable::TryUpdateValue);
    }
}

void RemoteVariable::TryUpdateValue() {
    const ZanRemoteSettingsProvider& settings = ZanGm::RemoteSettings();
    // A reception without the key keeps the value taken earlier; it does not go back to the
    // default.
    if (settings.IsRemoteSettingsReceived() && settings.HasKey(_remoteKey)) {
        UpdateValue();
        _isUpdated = true;
        // Raised last, so that listeners see the new value and the flag.
        _valueUpdated.Raise();
    }
}

// The default is moved into _default, so _value has to copy from there. This relies on _default
// being declared before _value.
template <class T>
RemoteValue<T>::RemoteValue(std::string remoteKey, T defaultValue, Usable isUsable)
    : RemoteVariable(std::move(remoteKey)), _default(std::move(defaultValue)), _value(_default), _isUsable(isUsable) {
    Follow();
}

template <class T>
std::string RemoteValue<T>::ConvertToString() const {
    return engine::Json(_value).ToPlainText();
}

template <class T>
void RemoteValue<T>::UpdateValue() {
    const T value = ReadSetting<T>(RemoteKey(), _default);
    // Finiteness is tested first, since infinity would pass a check like IsPositive. With
    // IsPositive and a default of 5, a received 8 reads as 8, and a later 0 as 5, not as the
    // earlier 8.
    _value = IsFinite(value) && (_isUsable == nullptr || _isUsable(value)) ? value : _default;
}

template class RemoteValue<bool>;
template class RemoteValue<int>;
template class RemoteValue<float>;
template class RemoteValue<std::string>;

} // namespace quendrix::gm_client
