/*
 * Keeps the reward inbox in the player's record and decides which popups are queued. New records
 * are added under ids not seen before; a notification then maps them to rewards, drops the
 * unusable ones, merges like ones and writes the result back. The popup later asks for the current
 * state of its reward and claims it on closing. Two id sets in the run state support this: one
 * stops repeats from being stored, the other stops second popups.
 */
#include "leaderboards/rewards/kiv_rewards_controller.h"

#include <set>

#include "engine/core/state.h"
#include "leaderboards/rewards/kiv_reward_popup.h"
#include "leaderboards/wire/mappers.h"
#include "navigation/nav.h"
#include "player/kiv_player_data.h"
#include "stats/player_stats.h"

namespace quendrix::leaderboards {
namespace {

using player::RewardDTO;

struct RunState {
    std::set<std::string> takenIn;
    /// Those whose popup has been queued.
    std::set<std::string> pending;
};

foundation::ObservableList<RewardDTO>& Stored() {
    return player::KivPlayerData::UnclaimedRewards();
}

std::optional<RewardDTO> FindStored(const std::string& id) {
    for (const RewardDTO& record : Stored()) {
        if (record.GetId() == id) {
            return record;
        }
    }
    return std::nullopt;
}

void QueuePopup(const RewardData& reward) {
    navigation::Nav::Popup()->Register(std::make_shared<KivRewardPopupParams>(reward));
}

} // namespace

void KivRewardsController::AddRewards(const RewardCollectionDTO& collection) {
    const int countBefore = Stored().Count();
    for (const RewardDTO& record : collection.rewards) {
        // The id is noted even if the record is stored already, so it stays refused after a claim
        // or a merge has removed that record.
        if (engine::State<RunState>().takenIn.insert(record.GetId()).second && !FindStored(record.GetId())) {
            Stored().Add(record);
        }
    }
    // The server sends a reward once, so it cannot wait for the next autosave.
    if (Stored().Count() != countBefore) {
        stats::PlayerStats::SaveDirtyStats();
    }
}

bool KivRewardsController::HasRewards() {
    return Stored().Count() > 0;
}

void KivRewardsController::NotifyRewards() {
    if (HasRewards()) {
        NotifyRewardsAsPack(ExtractAndMergeRewards());
    }
}

std::vector<RewardData> KivRewardsController::ExtractAndMergeRewards() {
    const auto descriptor = [](const RewardData& reward) { return reward.CustomReward->GetDescriptor(); };
    std::vector<RewardData> kept;
    for (const RewardDTO& record : Stored()) {
        auto reward = Mapped<RewardData>(record);
        if (!reward.Validate()) {
            continue;
        }
        // The first of its kind keeps its id: 500 coins and then 300 for the same mode and rank
        // become one reward of 800 under the first id.
        if (const auto like = std::ranges::find(kept, descriptor(reward), descriptor); like != kept.end()) {
            like->CustomReward->Merge(*reward.CustomReward);
        } else {
            kept.push_back(std::move(reward));
        }
    }
    return kept;
}

void KivRewardsController::NotifyRewardsAsPack(const std::vector<RewardData>& rewards) {
    // Records that were invalid or merged into another disappear here, since only the given
    // rewards are written back.
    Stored().Clear();
    for (const RewardData& reward : rewards) {
        Stored().Add(Mapped<RewardDTO>(reward));
        // A reward whose popup is queued already gets no second one; that popup reads the merged
        // amount through `Current`.
        if (engine::State<RunState>().pending.insert(reward.GetId()).second) {
            QueuePopup(reward);
        }
    }
}

std::optional<RewardData> KivRewardsController::Current(const RewardData& reward) {
    if (!reward.IsInInbox) {
        return reward;
    }
    const std::optional<RewardDTO> record = FindStored(reward.GetId());
    return record ? std::optional(Mapped<RewardData>(*record)) : std::nullopt;
}

void KivRewardsController::ClaimReward(const std::string& id) {
    if (const std::optional<RewardDTO> record = FindStored(id)) {
        Stored().Remove(*record);
        engine::State<RunState>().pending.erase(id);
        // With the coins that its popup pays in the same frame.
        stats::PlayerStats::RequestSave();
    }
}

void KivRewardsController::QuickReward(RewardSourceType sourceType, CustomRewardPtr content) {
    // The flag makes `Current` return the reward unchanged and closing skip the claim.
    QueuePopup({sourceType, static_cast<int>(sourceType), std::move(content), /*IsInInbox=*/false});
}

} // namespace quendrix::leaderboards
