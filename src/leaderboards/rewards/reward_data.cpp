/*
 * Defines how rewards are compared, checked, merged and turned to and from JSON. League rewards
 * match by mode and rank, and merging adds up their coins.
 */
#include "leaderboards/rewards/reward_data.h"

#include <climits>

#include "engine/json/try_parse.h"
#include "foundation/json/json_helper.h"

namespace quendrix::leaderboards {
namespace {

constexpr const char* kRewardsKey = "rewards";

int SaturatingSum(int a, int b) {
    // Added in 64 bits and then clamped: 2147483647 plus 1 stays 2147483647 instead of
    // overflowing.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, INT_MIN, INT_MAX));
}

} // namespace

std::string LeagueReward::GetDescriptor() const {
    // Coins are left out, so rewards that differ only in amount can merge.
    return engine::Json(engine::Json::Array{Mode, Rank}).ToString();
}

bool LeagueReward::Validate() const {
    // The enum is unsigned, so a mode of -1 becomes 4294967295 and fails the upper bound too.
    return static_cast<LeaderboardModes>(Mode) <= LeaderboardModes::League && Coin > 0;
}

void LeagueReward::Merge(const CustomRewardBase& similar) {
    Coin = SaturatingSum(Coin, dynamic_cast<const LeagueReward&>(similar).Coin);
}

std::string LeagueReward::ToJsonText() const {
    return engine::ToFlatJson(*this);
}

void LeagueReward::DescribeJson(engine::JsonMembers& members) {
    members.Add(RewardTypes::LeaderboardMode, Mode);
    members.Add(RewardTypes::LeaderboardRank, Rank);
    members.Add(RewardTypes::SoftCurrency, Coin);
}

void NotificationReward::Merge(const CustomRewardBase& similar) {
    Soft = SaturatingSum(Soft, dynamic_cast<const NotificationReward&>(similar).Soft);
}

std::optional<RewardCollectionDTO> RewardCollectionDTO::Read(std::string_view text) {
    // The bare array is wrapped under the key that `DescribeJson` names.
    return engine::TryFromFlatJson<RewardCollectionDTO>(foundation::KivJsonUtility::WrapAsObject(kRewardsKey, text));
}

void RewardCollectionDTO::DescribeJson(engine::JsonMembers& members) {
    members.Add(kRewardsKey, rewards);
}

} // namespace quendrix::leaderboards
