#pragma once

#include "foundation/mapping/kiv_type_mapper.h"
#include "leaderboards/rewards/reward_data.h"
#include "leaderboards/wire/leaderboard_records.h"

/// Between the server's records and the game's models. None of them throws, whatever the server has sent.
namespace quendrix::leaderboards {

/// Registers the seven mappers below. Call it once, before the first `Mapped`.
void PopulateMappers();

/// Converts through the registered mapper.
template <class Target, class Source>
Target Mapped(const Source& source) {
    return foundation::KivTypeMapper::GetMapper<Source, Target>()->Map(source);
}

class LeaderboardDataMapper final : public foundation::ObjectMapper<LeaderboardDTO, LeaderboardData> {
public:
    LeaderboardData Map(const LeaderboardDTO& record) override;
};

/// Both ranking mappers leave out, with a warning, a player whose data cannot be read.
class LeaderboardRankingDataMapper final : public foundation::ObjectMapper<RankingDTO, LeaderboardRankingData> {
public:
    LeaderboardRankingData Map(const RankingDTO& record) override;
};

class IncreaseScoreRankingDataMapper final
    : public foundation::ObjectMapper<IncreaseScoreRankingDTO, LeaderboardRankingData> {
public:
    LeaderboardRankingData Map(const IncreaseScoreRankingDTO& record) override;
};

/// Gives the text that the server keeps for a player.
class PlayerDTOMapper final : public foundation::ObjectMapper<player::PlayerProfile, std::string> {
public:
    static std::string MapPlayerData(const player::PlayerProfile& profile);
    std::string Map(const player::PlayerProfile& profile) override { return MapPlayerData(profile); }
};

/// Null unless the record is a leaderboard's and can be read.
class RewardMapper final : public foundation::ObjectMapper<player::RewardDTO, CustomRewardPtr> {
public:
    CustomRewardPtr Map(const player::RewardDTO& record) override;
};

class RewardDTOMapper final : public foundation::ObjectMapper<player::RewardDTO, RewardData> {
public:
    RewardData Map(const player::RewardDTO& record) override;
};

class RewardDTOReverseMapper final : public foundation::ObjectMapper<RewardData, player::RewardDTO> {
public:
    player::RewardDTO Map(const RewardData& reward) override;
};

} // namespace quendrix::leaderboards
