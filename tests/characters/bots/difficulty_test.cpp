/*
 * Checks how the level and its wins become a difficulty, and how that number picks or blends the
 * bots' stats and the boids' parameters. Settings are written before Launch, while the scene's bot
 * configs are changed after it. DifficultyAt writes the level to the shared record, and the boid
 * parameters read after it depend on the level it left there.
 */
#include "characters/boids/boids_controller.h"
#include "characters/difficulty/difficulty_controller.h"
#include "match/scene_controller.h"
#include "support/game/game_test.h"

namespace quendrix::characters {
namespace {

class DifficultyTest : public support::GameTest {
protected:
    static float DifficultyAt(int level, int wins = 0) {
        Record().SetLevel(level);
        Record().SetWinCountAtCurrentLevel(wins);
        return DifficultyController::Instance().CalculateDifficulty();
    }
    static CharacterStats BotsAt(float difficulty, bool teamMates = false) {
        return DifficultyController::Instance().GetInterpolatedConfig(difficulty, teamMates).BotStats;
    }
};

TEST_F(DifficultyTest, RisesWithTheLevelAndWithEveryWinAndMostForTheDecidingMatch) {
    Launch();
    // From level 4 on, a level takes four wins.
    const struct {
        int level, wins;
        float difficulty;
    } cases[]{{1, 0, 0.5}, {3, 2, 1.5}, {10, 0, 5}, {10, 2, 15}, {10, 3, 35}, {198, 1, 100}};
    // Half the level is the base, and from level 4 on each win adds 5: level 10 with two wins
    // gives 5 + 10 = 15. The third win, before the deciding match, adds 15 more, for 35. Level 198
    // with one win would give 104 and is capped at 100.
    for (const auto& [level, wins, difficulty] : cases) {
        EXPECT_FLOAT_EQ(DifficultyAt(level, wins), difficulty) << "level " << level << ", wins " << wins;
    }
}

TEST_F(DifficultyTest, BlendsTheThreeBotsAndHoldsTeamMatesBack) {
    Launch();
    match::SceneController& scene = *match::SceneController::Instance();
    scene.EasyBotConfig().BotStats = {.BaseSpeed = 10, .TacklePriority = 3};
    scene.DefaultBotConfig().BotStats = {.BaseSpeed = 20, .SlidingProbability = 50};
    scene.HardBotConfig().BotStats = {.BaseSpeed = 60};

    // The easy bot's TacklePriority of 3 is not expected in the result.
    EXPECT_EQ(BotsAt(0), CharacterStats{.BaseSpeed = 10});
    EXPECT_EQ(BotsAt(50), scene.DefaultBotConfig().BotStats);
    // 75 is halfway between the default bot at 50 and the hard one at 100, so 20 and 60 blend to
    // 40.
    EXPECT_FLOAT_EQ(BotsAt(75).BaseSpeed, 40);
    // A team-mate gets 0.7 of the difficulty: 60 becomes 42, which is 0.84 of the way from 10 to
    // 20.
    EXPECT_FLOAT_EQ(BotsAt(60, true).BaseSpeed, 18.4F);
}

TEST_F(DifficultyTest, BoidsGraduateFromTheirTutorialTierAndKeepATierWhoseTextIsBroken) {
    Setting("boidsEnabled", true);
    Setting("boidsCleverParameters", "{broken");
    Setting("boidsBaseBotStats", R"({"BaseSpeed": 33})");
    Launch();
    const BoidsController& boids = *BoidsController::Instance();

    EXPECT_FLOAT_EQ(DifficultyAt(3), 2.0F / 6);
    EXPECT_FLOAT_EQ(boids.GetBoidParametersByDifficulty().ReactionTime, 0.75F);
    EXPECT_EQ(BotsAt(0).BaseSpeed, 6.5F);

    // The count starts anew at level 6, so level 156 gives (156 - 6) / 2 = 75.
    EXPECT_EQ(DifficultyAt(6), 0);
    EXPECT_EQ(BotsAt(0), CharacterStats{.BaseSpeed = 33});
    // Team-mates keep their own base speed; the 33 from the setting is for opponents.
    EXPECT_EQ(BotsAt(0, true).BaseSpeed, 6);

    EXPECT_FLOAT_EQ(DifficultyAt(156), 75);
    EXPECT_FLOAT_EQ(boids.GetBoidParametersByDifficulty().ReactionTime, 0.45F);
    EXPECT_FLOAT_EQ(boids.GetBoidParametersByDifficulty().CriticTackleDistance, 6.5F);
}

} // namespace
} // namespace quendrix::characters
