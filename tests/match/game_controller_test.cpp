/*
 * Covers the rules that surround a match: wins needed per level, coin rewards, the settings
 * applied at start-up, things that are granted once, and the offers that a new level brings. Start
 * returns before the settings have been applied and WaitForMenu waits until they are, so several
 * tests compare the values before and after. A setting changed later is followed by Restart, which
 * makes the game read it.
 */
#include "match/game_controller.h"

#include "characters/difficulty/bot_behaviour_config.h"
#include "engine/assets/assets.h"
#include "match/scene_controller.h"
#include "support/game/game_test.h"

namespace quendrix::match {
namespace {

using ::testing::ElementsAre;
using GameControllerTest = support::GameTest;

TEST(WinThresholdsTest, OnlyAWhollyGoodTextReplacesTheTable) {
    WinThresholds thresholds;
    // Some of these begin with a good pair, but a text is taken as a whole or not at all. The
    // built-in table must survive all of them, with its step from 4 to 6 wins at level 30.
    for (const char* bad : {"", "1:1,", "1:1, 2", "1:1, x:2"}) {
        thresholds.Read(bad);
        EXPECT_EQ(thresholds.WinsFor(29), 4) << bad;
        EXPECT_EQ(thresholds.WinsFor(30), 6) << bad;
    }
    thresholds.Read("1:1, 2:2, 3:3, 4:4");
    // A level below the first entry uses the first one, and a level beyond the last uses the last.
    for (const auto& [level, wins] : {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {50, 4}}) {
        EXPECT_EQ(thresholds.WinsFor(level), wins) << level;
    }
}

TEST_F(GameControllerTest, TheRewardOfAWinFollowsTheUpgradeSystem) {
    Start();
    EXPECT_EQ(GameController::CalculateCoinRewardForWin(1), 100);
    EXPECT_EQ(GameController::CalculateCoinRewardForWin(4), 179);
    // Asked before the menu is reached, the reward for level 10 is 618; the same call gives 380
    // afterwards, and 1100 with the new upgrade system.
    EXPECT_EQ(GameController::CalculateCoinRewardForWin(10), 618);
    WaitForMenu();
    EXPECT_EQ(GameController::CalculateCoinRewardForWin(10), 380);
    // A level-up pays three times the win: 3 * 380 = 1140.
    EXPECT_EQ(GameController::CalculateCoinRewardForLevelUp(10), 1140);

    Setting("newUpgradeSystemEnabled", true);
    Restart();
    EXPECT_EQ(Panel(), "NewUpgradeSystemMainMenuPanel");
    EXPECT_EQ(GameController::CalculateCoinRewardForWin(10), 1100);
}

TEST_F(GameControllerTest, WaitersRunInOrderOnceTheSettingsAreThere) {
    // One text is good, one is broken, and one spells its key with a small b, which no stat
    // answers to. Only the first may change anything.
    Setting("playerStats", R"({"BaseSpeed": 12.5})");
    Setting("easyBotStats", "{broken");
    Setting("defaultBotStats", R"({"baseSpeed": 3})");
    Start();
    // Read before the settings arrive, so this is the value that the broken text must leave alone.
    const float authoredSpeed = SceneController::Instance()->EasyBotConfig().BotStats.BaseSpeed;
    std::vector<int> order;
    GameController& game = *GameController::Instance();
    game.DoAfterInitialized([&] { order.push_back(1); });
    game.DoAfterInitialized([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    WaitForMenu();
    // Registered after initialization, so it has to run at once: the next line already expects the
    // 3.
    game.DoAfterInitialized([&] { order.push_back(3); });
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
    EXPECT_EQ(SceneController::Instance()->GetPlayerStats().BaseSpeed, 12.5F);
    EXPECT_EQ(SceneController::Instance()->EasyBotConfig().BotStats.BaseSpeed, authoredSpeed);
    // The stats that a text leaves out, or names in a way that nothing reads, keep their authored values.
    characters::CharacterStats authoredPlayer = *engine::Assets::Load<characters::CharacterStats>("bots/player_stats");
    // Puts the one changed stat into the authored copy, so that comparing the whole record proves
    // that nothing else was touched.
    authoredPlayer.BaseSpeed = 12.5F;
    EXPECT_EQ(SceneController::Instance()->GetPlayerStats(), authoredPlayer);
    EXPECT_EQ(SceneController::Instance()->DefaultBotConfig().BotStats,
              engine::Assets::Load<characters::BotBehaviourConfig>("bots/default")->BotStats);
}

TEST_F(GameControllerTest, AnUnpaidRewardAndTheSeasonsStadiumsAreGivenOnce) {
    Setting("halloweenThemeActive", true);
    Setting("xmasThemeActive", true);
    // The record starts with a reward of 300 that was earned but never paid out; the launch has to
    // pay it.
    Launch([](PlayerData& record) { record.SetCoinReward(300); });
    EXPECT_EQ(Record().CurrentField(), 9);
    EXPECT_TRUE(Record().UnlockedFields().Contains(10));

    // Picks another field, so that a second grant would show by switching it back. The currency
    // likewise stays at 300 instead of reaching 600.
    Record().SetCurrentField(0);
    Restart();
    EXPECT_EQ(Record().CurrentField(), 0);
    EXPECT_EQ(Record().CurrencyAmount(), 300);
}

TEST_F(GameControllerTest, LevelUpsMakeOffersDueAndAnIntervalOfZeroMeansNever) {
    Setting("showSpInMainMenu", true);
    Setting("spEnabled", true);
    Launch();
    Record().SetLevel(3);
    EXPECT_FALSE(Record().ShowRateUs());
    // Rating becomes due at level 4 and the special offer at level 8; the levels just before each
    // must not trigger them.
    Record().SetLevel(4);
    EXPECT_TRUE(Record().ShowRateUs());
    Record().SetLevel(7);
    EXPECT_FALSE(Record().ShowSpecialOffer());
    Record().SetLevel(8);
    EXPECT_TRUE(Record().ShowSpecialOffer());

    // Zero has to be handled as a case of its own, because a remainder by zero is undefined in
    // C++.
    Setting("spLevelInterval", 0);
    Setting("rateUsTotalPlayCount", 0);
    Restart();
    Record().SetRateUsDisplayed(true);
    Record().SetLevel(10);
    EXPECT_FALSE(Record().ShowRateUs());
    EXPECT_FALSE(Record().ShowSpecialOffer());
}

} // namespace
} // namespace quendrix::match
