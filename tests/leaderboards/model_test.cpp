/*
 * Checks the leaderboard's rules on values built in place: sharing out a pool, raising a score
 * locally, finding the gap in the ranks, converting between server texts and records, and laying
 * out the League table. Most tests run a list of inputs with their expected results, so a new edge
 * case usually means one more row. For the table, Board builds the parameters and Drawn turns the
 * resulting rows into a short string, which makes the position of the separators easy to compare.
 */
#include "engine/text/localization.h"
#include "gm_client/wire/reward_by_rank.h"
#include "leaderboards/kiv_leaderboard_controller.h"
#include "leaderboards/screens/league_table.h"
#include "leaderboards/screens/remaining_time.h"
#include "leaderboards/wire/mappers.h"
#include "support/engine_test.h"

namespace quendrix::leaderboards {
namespace {

using gm_client::RewardByRank;
using player::PlayerProfile;
using ::testing::ElementsAre;
using ::testing::FieldsAre;

using LeaderboardModel = support::EngineTest;

TEST_F(LeaderboardModel, APoolIsSharedOutByRank) {
    // A row holds the pool, how many ranks are paid, the rank asked about and the coins expected.
    // Rank 41 of 40, rank -1 and a negative pool all pay 0.
    for (const auto [pool, paid, rank, coins] : std::vector<std::array<int, 4>>{{100000, 40, 1, 10450},
                                                                                {100000, 40, 2, 7490},
                                                                                {100000, 40, 3, 5980},
                                                                                {100000, 40, 40, 1110},
                                                                                {100000, 40, 41, 0},
                                                                                {5000, 10, 1, 960},
                                                                                {5000, 10, 10, 310},
                                                                                {5000, 10, -1, 0},
                                                                                {-5000, 10, 1, 0}}) {
        EXPECT_EQ(RewardByRank(pool, paid, rank), static_cast<std::uint32_t>(coins)) << pool << " at " << rank;
    }
    // The shares must add up to exactly the pool, so whatever rounding does to single ranks may
    // neither create nor lose coins.
    std::uint32_t total = 0;
    for (int rank = 1; rank <= 40; ++rank) {
        total += RewardByRank(100000, 40, rank);
    }
    EXPECT_EQ(total, 100000U);
}

TEST_F(LeaderboardModel, ALocalIncreaseIsClampedAndMovesThePlayerWhileRanksStay) {
    const auto after = [](std::uint32_t score, int delta) {
        Leaderboard board;
        // The player is id 3 in the last row, with rank 5 even though it is the third place, so a
        // rank that was recomputed from the position would show as 3.
        board.RankingData = {.Players = {{1, 1, 9}, {2, 2, 7}, {3, 5, score}}};
        KivLeaderboardController::IncreaseScoreLocal(board, delta, 3);
        const PlayerProfile& own = board.RankingData->Players.at(board.GetPlayerIndexById(3));
        return std::pair(own.Rank, own.Score);
    };
    // 4 + 6 = 10 beats the leader's 9 and takes over rank 1. In the next case 4 + 3 = 7 only
    // equals the second player's score, and a tie does not move the player up.
    EXPECT_THAT(after(4, 6), FieldsAre(1U, 10U));
    EXPECT_THAT(after(4, 3), FieldsAre(5U, 7U));
    // A score stops at 0 and at the largest 32-bit value instead of wrapping round.
    EXPECT_THAT(after(4, -10), FieldsAre(5U, 0U));
    EXPECT_THAT(after(UINT32_MAX - 1, 9), FieldsAre(1U, UINT32_MAX));
    // 2^24 + 1 is the first whole number that a float cannot hold, and the expected score stays at
    // 2^24.
    EXPECT_THAT(after(1U << 24, 1), FieldsAre(1U, 1U << 24));
}

TEST_F(LeaderboardModel, TheSeparationIsWhereRanksFirstJump) {
    LeaderboardRankingData ranking;
    for (const std::uint32_t rank : {1, 2, 2, 3}) {
        ranking.Players.push_back({.Rank = rank});
    }
    // Equal ranks and steps of one are not a jump, so there is no separation yet.
    EXPECT_EQ(KivLeaderboardController::SeparationIndex(ranking), -1);
    ranking.Players.push_back({.Rank = 7});
    // From 3 to 7 is a jump, and the index given is that of the entry after it.
    EXPECT_EQ(KivLeaderboardController::SeparationIndex(ranking), 4);
}

TEST_F(LeaderboardModel, RecordsAreReadAndWrittenAsTheServerHasThem) {
    // Has to come before the first use of Mapped, which relies on the registered mappers.
    PopulateMappers();
    // The total reward is a JSON text inside the JSON, hence the escaped quotes. The second board
    // has an unreadable one and no expiry, yet it must still be read and mapped, with the earliest
    // date as its expiry.
    const auto boards = LeaderboardCollectionDTO::Read(
        R"([{"id":1,"expiresOn":1564209663000,"mode":2,"totalReward":"{\"soft\":100000}"},{"totalReward":"?"}])");
    const auto board = Mapped<LeaderboardData>(boards.value().leaderboards.at(0));
    // The server counts milliseconds since 1970, in UTC.
    EXPECT_EQ(board.ExpiresOn, engine::DateTime(2019, 7, 27, 6, 41, 3));
    EXPECT_EQ(board.Mode, LeaderboardModes::League);
    EXPECT_EQ(board.TotalReward.soft, 100000);
    EXPECT_EQ(Mapped<LeaderboardData>(boards->leaderboards.at(1)).ExpiresOn, engine::DateTime::MinValue());
    EXPECT_FALSE(LeaderboardCollectionDTO::Read("<html>"));

    // The text is compared character by character after being read and written again, so the order
    // of its keys and the absence of spaces are part of what is tested.
    const std::string text = R"({"region":"BR","playerName":"Ana","playerLevel":7,"items":[{"type":0,"id":3},)"
                             R"({"type":1,"id":9}],"upg":{"s":1,"p":2,"a":3,"h":4,"i":5},"_playerTournamentTeam":"x"})";
    // Player 8's data cannot be parsed, so that row is dropped with a warning and player 9 moves
    // up to index 0.
    const auto ranking =
        Mapped<LeaderboardRankingData>(IncreaseScoreRankingDTO{{4, {{8, 1, 50, "oops"}, {9, 2, 40, text}}}, 6});
    ASSERT_EQ(ranking.Players.size(), 1U);
    EXPECT_EQ(ranking.PreviousRank, 6);
    EXPECT_EQ(ranking.IndexOf(9), 0);
    EXPECT_EQ(Mapped<std::string>(ranking.Players[0]), text);
    EXPECT_THAT(Logged(engine::LogChannel::Warning), ElementsAre("Can not parse player data. oops"));
}

/// Eight players, a to h, of whom f is the player.
LeaderboardParams Board(int promotion, int relegation, std::uint32_t level = 2,
                        LeaderboardModes mode = LeaderboardModes::League) {
    LeaderboardParams board{
        .LeagueLevel = level, .Mode = mode, .PlayerIndex = 5, .PromotionRank = promotion, .RelegationRank = relegation};
    for (std::uint32_t index = 0; index < 8; ++index) {
        auto entry = std::make_shared<LeagueEntryData>();
        entry->PlayerName = static_cast<char>('a' + index);
        entry->PlayerRank = index + 1;
        // Rewards fall by 10 a place, from 100 for a to 30 for h, so a reward identifies the place
        // it belongs to.
        entry->RankReward = static_cast<float>(100 - 10 * index);
        board.LeaderboardEntryData.push_back(entry);
    }
    return board;
}

// A separator is a row without an entry. It is drawn as ^ when it stands at the promotion index
// and as v otherwise.
std::string Drawn(const LeagueTable& table) {
    std::string rows;
    for (int index = 0; index < table.Count(); ++index) {
        rows += table.At(index) ? table.At(index)->PlayerName : (index == table.PromotionIndex() ? "^" : "v");
    }
    return rows;
}

TEST_F(LeaderboardModel, SeparatorsStandOnlyWhereTheyMakeSense) {
    // Both ranks act as indices into the drawn rows: with relegation 7 the v stands at index 7,
    // before g when a ^ is above it and before h when none is. League level 1 has no relegation, a
    // regional board has neither mark, the v is dropped when both fall on the same index, and
    // neither is placed after the last row.
    for (const auto& [board, rows] : std::vector<std::pair<LeaderboardParams, std::string>>{
             {Board(3, 7), "abc^defvgh"},
             {Board(3, 4), "abc^vdefgh"},
             {Board(3, 7, 1), "abc^defgh"},
             {Board(3, 7, 2, LeaderboardModes::Regional), "abcdefgh"},
             {Board(0, 0), "abcdefgh"},
             {Board(-4, 7), "abcdefgvh"},
             {Board(3, 3), "abc^defgh"},
             {Board(8, 9), "abcdefgh"}}) {
        const LeagueTable table(board);
        EXPECT_EQ(Drawn(table), rows);
        // The player's index counts the separators above it, so f moves from 5 to 6 on the first
        // board.
        EXPECT_EQ(table.PlayerIndex(), static_cast<int>(rows.find('f'))) << rows;
    }
}

TEST_F(LeaderboardModel, AMoveAcrossSeparatorsLeavesThemAndTheRanksInPlace) {
    LeagueTable table(Board(3, 4));
    EXPECT_EQ(table.IndexOfPlace(-5), 0);
    // Places count only players and start at 0. Place 3 is d, which sits at index 5 behind the two
    // separators; places outside the table are clamped to its first and last row.
    EXPECT_EQ(table.IndexOfPlace(3), 5);
    EXPECT_EQ(table.IndexOfPlace(99), 9);

    // This is a move, not an exchange: f goes from index 7 to 1, and b, c, d and e each slip one
    // place down, passing over the separators.
    table.SwapPlayerRank(7, 1);
    EXPECT_EQ(Drawn(table), "afb^vcdegh");
    EXPECT_EQ(table.At(1)->PlayerRank, 2U);
    // c now holds the fourth place, and with it rank 4 and the reward of 100 - 3 * 10 = 70.
    EXPECT_EQ(table.At(5)->PlayerRank, 4U);
    EXPECT_EQ(table.At(1)->RankReward, 90) << "a prize stays with its place";
    EXPECT_EQ(table.At(5)->RankReward, 70);
    table.SwapPlayerRank(1, 7);
    EXPECT_EQ(Drawn(table), "abc^vdefgh");
}

TEST_F(LeaderboardModel, TheCountdownShowsTheUnitsThatMatter) {
    using engine::TimeSpan;
    // Days are shown with hours only, hours bring minutes and seconds, less than an hour drops the
    // hours, and a time already past reads as zero.
    EXPECT_EQ(RemainingTimeText(TimeSpan(3, 5, 0, 0)), "Time left: 3d 5h");
    EXPECT_EQ(RemainingTimeText(TimeSpan(0, 2, 3, 4)), "Time left: 02:03:04");
    EXPECT_EQ(RemainingTimeText(TimeSpan(0, 0, 0, 59)), "Time left: 00:59");
    EXPECT_EQ(RemainingTimeText(TimeSpan::FromHours(-30)), "Time left: 00:00");
}

} // namespace
} // namespace quendrix::leaderboards
