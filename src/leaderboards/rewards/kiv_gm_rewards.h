#pragma once

#include <optional>
#include <string_view>

#include "leaderboards/rewards/reward_data.h"

namespace quendrix::engine {
class Json;
}

namespace quendrix::leaderboards {

/// Brings the rewards in the server's replies to the inbox.
class KivGmRewards {
public:
    /// Takes those of the start-up reply, and queues a popup for all that wait, once the game is initialised.
    KivGmRewards();

    /// The text of a reply's rewards, when it has any.
    static std::optional<std::string> TextIn(const engine::Json& reply);
    /// Empty, with a warning, for a text that cannot be read.
    static RewardCollectionDTO GetRewardsCollection(std::string_view text);
    /// Stores them, and queues no popup.
    static void PushRewardData(std::string_view text);
};

} // namespace quendrix::leaderboards
