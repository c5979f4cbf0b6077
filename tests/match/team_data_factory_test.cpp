/*
 * Draws opponents from the team data factory many times and checks the set of results, since a
 * single draw is random. The factory gets its ranking through a callback that reads _ranking, so a
 * test can change the list between draws. Rank fills it and DrawnIndices collects the places that
 * came up; the other tests set the player's record first and look at the team or its level.
 */
#include "match/teams/team_data_factory.h"

#include <set>

#include "gm_client/zan_gm.h"
#include "progression/customization/customization_controller.h"
#include "store/vip_items.h"
#include "support/game/game_test.h"

namespace quendrix::match {
namespace {

using player::CustomizationTypes;
using ::testing::ElementsAre;

class TeamDataFactoryTest : public support::GameTest {
protected:
    // Enough draws that missing one of eleven equally likely opponents has a chance far below one
    // in a billion.
    static constexpr int kDraws = 300;

    TeamDataFactoryTest() {
        Launch();
        TeamDataFactory::SetBoards({.leagueRanking = [this] { return _ranking; }});
    }

    /// The others' ids are 1000 and their index.
    void Rank(int size, int playerIndex) {
        _ranking.clear();
        for (int index = 0; index < size; ++index) {
            _ranking.push_back(player::PlayerProfile{
                .PlayerID = index == playerIndex ? gm_client::ZanGm::PlayerId() : 1000 + index,
                .playerName = "Rival",
                .items = {{CustomizationTypes::Hat, 1}, {CustomizationTypes::Jersey, 0}},
            });
        }
    }

    /// The ranking indices that opponents are drawn from; -1 stands for a bot.
    static std::set<int> DrawnIndices() {
        std::set<int> indices;
        for (int draw = 0; draw < kDraws; ++draw) {
            const TeamData team = TeamDataFactory::GetRandomTeamFromLeagueRankingInRange();
            EXPECT_TRUE(team.UniformData != nullptr && team.HatData != nullptr && team.PlayerBodyTemplate);
            EXPECT_FALSE(team.TournamentTeam.empty());
            EXPECT_EQ(team.IsLeaderboardPlayer, team.Rank > 0);
            // Ranks count from 1, and a bot's rank of 0 becomes -1.
            indices.insert(team.Rank - 1);
        }
        return indices;
    }

    TeamDataFactory::Ranking _ranking;
};

TEST_F(TeamDataFactoryTest, OpponentsComeFromTheRanksAroundThePlayer) {
    // The range runs from six places above the player to five below, cut off at the ends of the
    // list: index 10 gives 4 to 15 without itself, index 29 gives 23 to 28.
    Rank(30, 10);
    EXPECT_EQ(TeamDataFactory::GetPlayerTeamData().Rank, 11);
    EXPECT_THAT(DrawnIndices(), ElementsAre(4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15));
    Rank(30, 29);
    EXPECT_THAT(DrawnIndices(), ElementsAre(23, 24, 25, 26, 27, 28));
    Rank(30, -1);
    EXPECT_THAT(DrawnIndices(), ElementsAre(0, 1, 2, 3, 4));
    Rank(6, 0);
    EXPECT_THAT(DrawnIndices(), ElementsAre(1, 2, 3, 4, 5));
    Rank(5, 0);
    EXPECT_THAT(DrawnIndices(), ElementsAre(-1));
}

TEST_F(TeamDataFactoryTest, TheLastOpponentAndUnusableProfilesArePassedOver) {
    Rank(6, 0);
    Record().SetLastMatchedPlayerId(1001);
    _ranking[2].reset();
    _ranking[3]->items.clear();
    _ranking[4]->items.push_back({CustomizationTypes::Ball, 0});
    _ranking[5]->items.pop_back();
    // Index 1 was the last opponent, 2 has no profile, 3 has no items and 4 carries an extra Ball
    // item. Index 5 lost its Jersey, but the Hat alone keeps it eligible.
    EXPECT_THAT(DrawnIndices(), ElementsAre(5));
    _ranking[5].reset();
    EXPECT_THAT(DrawnIndices(), ElementsAre(-1));
}

TEST_F(TeamDataFactoryTest, TheOpponentBeforeTheLeagueWearsThePackOfThePlayersRegion) {
    Record().SetPlayerRegion("JP");
    const std::string pack = progression::CustomizationController::GetRegionalVipItem("JP").PackId;
    const auto wearsPack = [&](int level, int wins) {
        Record().SetLevel(level);
        Record().SetWinCountAtCurrentLevel(wins);
        const TeamData team = TeamDataFactory::GetRandomTeamData();
        return team.UniformData->SetPieceOf == pack && team.HatData->SetPieceOf == pack && team.Nationality == "JP";
    };
    EXPECT_TRUE(wearsPack(3, 2));
    // One win fewer at level 3, or a higher level with more wins, must not bring out the pack.
    EXPECT_FALSE(wearsPack(3, 1));
    EXPECT_FALSE(wearsPack(4, 3));
}

TEST_F(TeamDataFactoryTest, ABotIsOfAboutThePlayersLevel) {
    const auto levelsAt = [](int playerLevel) {
        Record().SetLevel(playerLevel);
        std::set<int> levels;
        for (int draw = 0; draw < kDraws; ++draw) {
            levels.insert(TeamDataFactory::GetRandomTeamData().Level);
        }
        return levels;
    };
    // Levels run from three below the player's to two above, but not below 1: a player at 1 gets 1
    // to 3, one at 10 gets 7 to 12.
    EXPECT_THAT(levelsAt(1), ElementsAre(1, 2, 3));
    EXPECT_THAT(levelsAt(10), ElementsAre(7, 8, 9, 10, 11, 12));
}

} // namespace
} // namespace quendrix::match
