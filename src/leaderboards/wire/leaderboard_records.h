#pragma once

#include <optional>
#include <string_view>

#include "leaderboards/model/leaderboard_data.h"

/// What the leaderboard server sends, member for member.
namespace quendrix::leaderboards {

struct LeaderboardDTO {
    int id = 0;
    /// Milliseconds since 1970.
    std::int64_t expiresOn = 0;
    std::uint32_t level = 0;
    std::uint32_t gameId = 0;
    std::uint32_t mode = 0;
    std::string region;
    /// A `TotalReward`, as JSON text.
    std::string totalReward;
    int rewardedPlayerCount = 0;
    int promotionRank = 0;
    int relegationRank = 0;

    void DescribeJson(engine::JsonMembers& members);
};

struct PlayerDTO {
    std::int64_t playerId = 0;
    std::uint32_t rank = 0;
    std::uint32_t score = 0;
    /// A `PlayerProfile`, as JSON text.
    std::string playerData;

    void DescribeJson(engine::JsonMembers& members);
};

struct RankingDTO {
    int leaderboardId = 0;
    std::vector<PlayerDTO> players;

    void DescribeJson(engine::JsonMembers& members);
};

struct IncreaseScoreRankingDTO : RankingDTO {
    int previousRank = 0;

    void DescribeJson(engine::JsonMembers& members);
};

/// The records of one reply, which come as a bare array.
template <class Record>
struct BoardRecords {
    std::vector<Record> leaderboards;

    /// None for a text that is no such array.
    static std::optional<BoardRecords> Read(std::string_view text);
    void DescribeJson(engine::JsonMembers& members);
};

using LeaderboardCollectionDTO = BoardRecords<LeaderboardDTO>;
using LeaderboardRankingCollectionDTO = BoardRecords<RankingDTO>;
using IncreaseScoreResponseDTO = BoardRecords<IncreaseScoreRankingDTO>;

/// An item of a `GamePlayerProfile`.
class ItemData {
public:
    const std::string& Type() const { return _type; }
    const std::string& Id() const { return _id; }

    void DescribeJson(engine::JsonMembers& members);

private:
    std::string _type;
    std::string _id;
};

/// A ranked player with the profile as members of its own, instead of as a text.
class GamePlayerProfile final : public PlayerDTO {
public:
    const std::vector<ItemData>& Items() const { return _items; }
    const std::string& Region() const { return _region; }
    int PlayerLevel() const { return _playerLevel; }

    void DescribeJson(engine::JsonMembers& members);

private:
    std::vector<ItemData> _items;
    std::string _region;
    int _playerLevel = 0;
};

} // namespace quendrix::leaderboards
