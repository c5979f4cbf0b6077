#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "leaderboards/model/leaderboard_data.h"
#include "player/records/reward_dto.h"

namespace quendrix::leaderboards {

enum class RewardSourceType : int { Notification = 0, Leaderboard = 1 };

/// The names of what a reward may hold.
struct RewardTypes {
    static constexpr const char* LeaderboardLevel = "lbLevel";
    static constexpr const char* LeaderboardRank = "rank";
    static constexpr const char* LeaderboardMode = "mode";
    static constexpr const char* SoftCurrency = "soft";
};

/// What a reward grants.
class CustomRewardBase {
public:
    /// A name of `RewardTypes`, and how much of it.
    using Amounts = std::vector<std::pair<std::string, int>>;

    virtual ~CustomRewardBase() = default;

    virtual Amounts Enumerate() const = 0;
    /// Rewards with equal descriptors are merged.
    virtual std::string GetDescriptor() const = 0;
    virtual bool Validate() const = 0;
    /// Takes a reward of the same descriptor.
    virtual void Merge(const CustomRewardBase& similar) = 0;
    virtual std::string ToJsonText() const = 0;
};
using CustomRewardPtr = std::shared_ptr<CustomRewardBase>;

/// The coins for a rank at the end of a season.
struct LeagueReward final : CustomRewardBase {
    Amounts Enumerate() const override { return {{RewardTypes::SoftCurrency, Coin}}; }
    std::string GetDescriptor() const override;
    bool Validate() const override;
    void Merge(const CustomRewardBase& similar) override;
    std::string ToJsonText() const override;
    void DescribeJson(engine::JsonMembers& members);

    /// A `LeaderboardModes` value, once validated.
    int Mode = 0;
    int Rank = 0;
    int Coin = 0;
};

/// The coins for following a notification.
struct NotificationReward final : CustomRewardBase {
    Amounts Enumerate() const override { return {{RewardTypes::SoftCurrency, Soft}}; }
    std::string GetDescriptor() const override { return {}; }
    bool Validate() const override { return true; }
    void Merge(const CustomRewardBase& similar) override;
    std::string ToJsonText() const override { return "{}"; }

    int Soft = 0;
};

struct RewardData {
    RewardSourceType SourceType = RewardSourceType::Notification;
    int SourceId = 0;
    /// Null when the game has no content for it.
    CustomRewardPtr CustomReward;
    /// False for one that was made on the spot, whose id means nothing to the inbox.
    bool IsInInbox = true;

    /// Such as "1:57".
    std::string GetId() const { return player::RewardDTO{static_cast<int>(SourceType), SourceId}.GetId(); }
    bool Validate() const { return CustomReward && CustomReward->Validate(); }
};

struct RewardCollectionDTO {
    std::vector<player::RewardDTO> rewards;

    /// From a bare array; none for any other text.
    static std::optional<RewardCollectionDTO> Read(std::string_view text);
    void DescribeJson(engine::JsonMembers& members);
};

struct RewardContentViewModel {
    std::string Amount;
};

} // namespace quendrix::leaderboards
