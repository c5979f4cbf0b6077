#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace quendrix::stats {

/// A change of the player data that waits in the session outbox, so that the server's copy does not have it yet.
struct PendingDifference {
    /// In the notation of engine/json/json_diff.h; empty when the report carried none.
    std::string difference;
    /// Later differences have larger counts.
    std::uint64_t count = 0;
};

/// What `PlayerStats` needs of the game-management client, which lies above it and implements this.
class PlayerDataServer {
public:
    static constexpr const char* kEmptyRemotePlayerData = "{}";

    virtual ~PlayerDataServer() = default;

    /// The game setting "remotePlayerDataEnabled".
    virtual bool IsRemotePlayerDataEnabled() const = 0;
    /// Runs the action once the client is initialised: at once when it is already.
    virtual void DoAfterInitialized(std::function<void()> action) = 0;

    /// The server's copy of the player data, as JSON.
    virtual std::string RemotePlayerData() const = 0;
    virtual void SetRemotePlayerData(std::string json) = 0;
    /// In any order.
    virtual std::vector<PendingDifference> PendingDifferences() const = 0;

    /// The server has declared the local data stale.
    virtual engine::Event<>& PlayerDataIsDirty() = 0;
};

} // namespace quendrix::stats
