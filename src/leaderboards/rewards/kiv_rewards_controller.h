#pragma once

#include <optional>

#include "leaderboards/rewards/reward_data.h"

namespace quendrix::leaderboards {

/// The inbox of the server's rewards. They wait in the player's record until they are claimed, each in its own popup.
class KivRewardsController {
public:
    /// Ignores every id that is stored, or was taken in earlier in this run: merging forgets ids, and the start-up
    /// reply is read twice.
    static void AddRewards(const RewardCollectionDTO& collection);
    static bool HasRewards();

    /// Tidies the inbox, and queues a popup for each reward that has had none in this run.
    static void NotifyRewards();
    /// The stored rewards that can be used, with like ones merged into the first.
    static std::vector<RewardData> ExtractAndMergeRewards();
    /// Makes these the whole inbox, and queues their popups.
    static void NotifyRewardsAsPack(const std::vector<RewardData>& rewards);

    /// A reward as it stands now, for others may have been merged into it since it was queued. None once it is claimed.
    static std::optional<RewardData> Current(const RewardData& reward);
    /// Only removes it; the popup pays. An unknown id changes nothing.
    static void ClaimReward(const std::string& id);
    /// Queues a popup for a reward that is not stored.
    static void QuickReward(RewardSourceType sourceType, CustomRewardPtr content);
};

} // namespace quendrix::leaderboards
