/*
 * Turns the server's records into the game's data and back. PopulateMappers registers each mapper
 * for its pair of types, and other code then asks for the result type only, as RewardDTOMapper
 * does with Mapped. Some records carry JSON inside a text member, which is parsed here, and each
 * mapper has its own answer to a text that does not parse.
 */
#include "leaderboards/wire/mappers.h"

#include "engine/core/log.h"
#include "engine/json/try_parse.h"
#include "foundation/time/time_utility.h"

namespace quendrix::leaderboards {

using foundation::KivTypeMapper;
using player::PlayerProfile;
using player::RewardDTO;

void PopulateMappers() {
    KivTypeMapper::RegisterMapper<LeaderboardDTO, LeaderboardData, LeaderboardDataMapper>();
    KivTypeMapper::RegisterMapper<RankingDTO, LeaderboardRankingData, LeaderboardRankingDataMapper>();
    KivTypeMapper::RegisterMapper<IncreaseScoreRankingDTO, LeaderboardRankingData, IncreaseScoreRankingDataMapper>();
    KivTypeMapper::RegisterMapper<PlayerProfile, std::string, PlayerDTOMapper>();
    KivTypeMapper::RegisterMapper<RewardDTO, CustomRewardPtr, RewardMapper>();
    KivTypeMapper::RegisterMapper<RewardDTO, RewardData, RewardDTOMapper>();
    KivTypeMapper::RegisterMapper<RewardData, RewardDTO, RewardDTOReverseMapper>();
}

// A total reward that can't be parsed becomes a default one, and the board is kept.
LeaderboardData LeaderboardDataMapper::Map(const LeaderboardDTO& record) {
    return {
        .Id = record.id,
        .ExpiresOn = foundation::DateTimeExtensions::FromUnixTimestamp(record.expiresOn),
        .Level = record.level,
        .GameId = record.gameId,
        .Mode = static_cast<LeaderboardModes>(record.mode),
        .Region = record.region,
        .TotalReward = engine::TryFromFlatJson<TotalReward>(record.totalReward).value_or(TotalReward()),
        .RewardedPlayerCount = record.rewardedPlayerCount,
        .PromotionRank = record.promotionRank,
        .RelegationRank = record.relegationRank,
    };
}

LeaderboardRankingData LeaderboardRankingDataMapper::Map(const RankingDTO& record) {
    LeaderboardRankingData ranking{.Id = record.leaderboardId};
    for (const PlayerDTO& entry : record.players) {
        if (auto profile = engine::TryFromFlatJson<PlayerProfile>(entry.playerData)) {
            // Id, rank and score come from the entry and not from the profile's text, so they are
            // set after the parse.
            profile->SetData(entry.playerId, entry.rank, entry.score);
            ranking.Players.push_back(std::move(*profile));
        } else {
            // The entry is left out and the others keep their ranks: if the second of three is
            // broken, ranks 1 and 3 remain.
            engine::Log::Warning("Can not parse player data. " + entry.playerData);
        }
    }
    return ranking;
}

// The mapper for plain rankings leaves PreviousRank alone, as its record has none.
LeaderboardRankingData IncreaseScoreRankingDataMapper::Map(const IncreaseScoreRankingDTO& record) {
    LeaderboardRankingData ranking = LeaderboardRankingDataMapper().Map(record);
    ranking.PreviousRank = record.previousRank;
    return ranking;
}

std::string PlayerDTOMapper::MapPlayerData(const PlayerProfile& profile) {
    return engine::ToFlatJson(profile);
}

// Null for a reward from another source as well as for one whose content can't be read.
CustomRewardPtr RewardMapper::Map(const RewardDTO& record) {
    if (static_cast<RewardSourceType>(record.sourceType) != RewardSourceType::Leaderboard) {
        return nullptr;
    }
    const auto content = engine::TryFromFlatJson<LeagueReward>(record.reward);
    return content ? std::make_shared<LeagueReward>(*content) : nullptr;
}

// Source and id are kept even when the content comes out null.
RewardData RewardDTOMapper::Map(const RewardDTO& record) {
    return {static_cast<RewardSourceType>(record.sourceType), record.sourceId, Mapped<CustomRewardPtr>(record)};
}

// Tests the content before writing it, since RewardMapper may have given null.
RewardDTO RewardDTOReverseMapper::Map(const RewardData& reward) {
    return {static_cast<int>(reward.SourceType), reward.SourceId,
            reward.CustomReward ? reward.CustomReward->ToJsonText() : ""};
}

} // namespace quendrix::leaderboards
