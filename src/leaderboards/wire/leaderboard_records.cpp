/*
 * Ties the members of the server's records to their JSON names, and reads a reply that comes as a
 * bare array. The keys are the server's spelling, so a member may be renamed in the code but its
 * key may not. Read and DescribeJson of BoardRecords share one key, which is what lets the wrapped
 * array find its way into the vector.
 */
#include "leaderboards/wire/leaderboard_records.h"

#include "engine/json/try_parse.h"
#include "foundation/json/json_helper.h"

namespace quendrix::leaderboards {
namespace {

constexpr const char* kLeaderboardsKey = "leaderboards";

} // namespace

void LeaderboardDTO::DescribeJson(engine::JsonMembers& members) {
    members.Add("id", id);
    members.Add("expiresOn", expiresOn);
    members.Add("level", level);
    members.Add("gameId", gameId);
    members.Add("mode", mode);
    members.Add("region", region);
    members.Add("totalReward", totalReward);
    members.Add("rewardedPlayerCount", rewardedPlayerCount);
    members.Add("promotionRank", promotionRank);
    members.Add("relegationRank", relegationRank);
}

void PlayerDTO::DescribeJson(engine::JsonMembers& members) {
    members.Add("playerId", playerId);
    members.Add("rank", rank);
    members.Add("score", score);
    members.Add("playerData", playerData);
}

void RankingDTO::DescribeJson(engine::JsonMembers& members) {
    members.Add("leaderboardId", leaderboardId);
    members.Add("players", players);
}

// The base's members come first, in the same flat object as previousRank.
void IncreaseScoreRankingDTO::DescribeJson(engine::JsonMembers& members) {
    RankingDTO::DescribeJson(members);
    members.Add("previousRank", previousRank);
}

template <class Record>
std::optional<BoardRecords<Record>> BoardRecords<Record>::Read(std::string_view text) {
    // A text of [...] becomes an object with that array as its one member, because the parser
    // fills a record from named members.
    return engine::TryFromFlatJson<BoardRecords>(foundation::KivJsonUtility::WrapAsObject(kLeaderboardsKey, text));
}

template <class Record>
void BoardRecords<Record>::DescribeJson(engine::JsonMembers& members) {
    members.Add(kLeaderboardsKey, leaderboards);
}

// The bodies of the template are in this file, so a further record type needs a line here to link.
template struct BoardRecords<LeaderboardDTO>;
template struct BoardRecords<RankingDTO>;
template struct BoardRecords<IncreaseScoreRankingDTO>;

void ItemData::DescribeJson(engine::JsonMembers& members) {
    members.Add("_type", _type);
    members.Add("_id", _id);
}

void GamePlayerProfile::DescribeJson(engine::JsonMembers& members) {
    PlayerDTO::DescribeJson(members);
    members.Add("_items", _items);
    members.Add("_region", _region);
    members.Add("_playerLevel", _playerLevel);
}

} // namespace quendrix::leaderboards
