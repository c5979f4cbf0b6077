#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/net/network.h"

namespace quendrix::foundation {

/// The game's one view of the network. "Connected" means that the device is on a network, not that a server answers.
class InternetConnectionController {
public:
    /// Reads the reachability now, and from then on once a second. Later calls do nothing.
    static void Initialize();

    /// False until `Initialize`.
    static bool HasConnection();
    static void SetHasConnection(bool hasConnection);
    static engine::NetworkReachability InternetReachability();
    static void SetInternetReachability(engine::NetworkReachability reachability);
    /// Raised with the new value of `HasConnection`.
    static engine::Event<bool>& StatusChanged();

    /// Runs the action once: now, or at the next change to connected.
    static void DoAfterConnectionAvailable(std::function<void()> action);

    /// The address whose host the probe pings; start-up hands in the server's.
    static void SetPingTarget(std::string url);
    /// In milliseconds.
    static int PingTimeOutDuration();
    static void SetPingTimeOutDuration(int milliseconds);
    /// Tells the callback whether the target answered in time; -1 stands for `PingTimeOutDuration`. While a probe is
    /// under way another is ignored, and its callback is never called.
    static void PingGoogle(std::function<void(bool)> callback, int pingTimeOverride = -1);
};

} // namespace quendrix::foundation
