#include "foundation/network/internet_connection_controller.h"

#include <memory>
#include <utility>

#include "engine/core/state.h"
#include "foundation/scheduler/coroutine_controller.h"

namespace quendrix::foundation {
namespace {

using engine::NetworkReachability;

constexpr const char* kSkipTimerKey = "PingSkipTimer";

struct Connection : engine::Tracked {
    engine::Event<bool> statusChanged;
    std::string pingTarget;
    int pingTimeOutDuration = 100;
    bool hasConnection = false;
    NetworkReachability reachability = NetworkReachability::NotReachable;
    bool isInitialized = false;
};

Connection& Current() {
    return engine::State<Connection>();
}

void ReadReachability() {
    InternetConnectionController::SetInternetReachability(engine::Network::Current().Reachability());
}

engine::Routine Poll() {
    for (;;) {
        ReadReachability();
        co_await engine::WaitForRealSeconds(1);
    }
}

engine::Routine PingRoutine(std::function<void(bool)> callback, int pingTimeOverride) {
    const int timeOut = pingTimeOverride == -1 ? Current().pingTimeOutDuration : pingTimeOverride;
    const auto ping = engine::Network::Current().StartPing(Current().pingTarget);
    const auto isSkipped = std::make_shared<bool>(false);
    CoroutineController::DoAfterGivenTime(
        static_cast<float>(timeOut) / 1000, [isSkipped] { *isSkipped = true; }, kSkipTimerKey);
    co_await engine::WaitUntil([&] { return ping->isDone || *isSkipped; });

    CoroutineController::StopCoroutine(kSkipTimerKey);
    callback(ping->isDone && ping->milliseconds >= 0 && ping->milliseconds <= timeOut);
}

} // namespace

void InternetConnectionController::Initialize() {
    if (!std::exchange(Current().isInitialized, true)) {
        ReadReachability();
        CoroutineController::StartCoroutine(Poll().WithKey("InternetConnectionControllerPoll"));
    }
}

bool InternetConnectionController::HasConnection() {
    return Current().hasConnection;
}

void InternetConnectionController::SetHasConnection(bool hasConnection) {
    if (std::exchange(Current().hasConnection, hasConnection) != hasConnection) {
        // Guarded, or one failing handler would end the poll for good.
        StatusChanged().RaiseGuarded(hasConnection);
    }
}

NetworkReachability InternetConnectionController::InternetReachability() {
    return Current().reachability;
}

void InternetConnectionController::SetInternetReachability(NetworkReachability reachability) {
    if (std::exchange(Current().reachability, reachability) != reachability) {
        SetHasConnection(reachability != NetworkReachability::NotReachable);
    }
}

engine::Event<bool>& InternetConnectionController::StatusChanged() {
    return Current().statusChanged;
}

void InternetConnectionController::DoAfterConnectionAvailable(std::function<void()> action) {
    if (HasConnection()) {
        action();
        return;
    }
    const auto token = std::make_shared<engine::Token>();
    *token = StatusChanged().Subscribe(&Current(), [token, action = std::move(action)](bool hasConnection) {
        if (hasConnection) {
            StatusChanged().Unsubscribe(*token);
            action();
        }
    });
}

void InternetConnectionController::SetPingTarget(std::string url) {
    Current().pingTarget = std::move(url);
}

int InternetConnectionController::PingTimeOutDuration() {
    return Current().pingTimeOutDuration;
}

void InternetConnectionController::SetPingTimeOutDuration(int milliseconds) {
    Current().pingTimeOutDuration = milliseconds;
}

void InternetConnectionController::PingGoogle(std::function<void(bool)> callback, int pingTimeOverride) {
    CoroutineController::StartCoroutine(PingRoutine(std::move(callback), pingTimeOverride), "PingRoutine");
}

} // namespace quendrix::foundation
