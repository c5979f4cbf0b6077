/*
 * Takes the player's record through changes and restarts, with its save file in a temporary
 * directory. Launch opens the file, sets up the temporary and the stored statistics, and then
 * loads the player. Relaunch restarts the engine before it does the same, so a value read
 * afterwards has survived in the file and not just in memory.
 */
#include "player/player_data.h"

#include "engine/storage/preferences.h"
#include "engine/storage/save_file.h"
#include "engine/values/culture.h"
#include "player/config/game_config.h"
#include "player/records/daily_quest.h"
#include "support/engine_test.h"
#include "support/test_paths.h"

namespace quendrix::player {
namespace {

using engine::Json;

// The directory is the first base, so it is made before the engine and removed after it.
class PlayerDataTest : public support::TemporaryDirectory, public support::EngineTest {
protected:
    PlayerDataTest() { Launch(); }

    void Launch() {
        engine::SaveFile::Open(Path());
        stats::TempStats::Initialize(PlayerData::TmpStats());
        stats::PlayerStats::Initialize(PlayerData::Stats());
        Player().Load();
    }

    void Relaunch() {
        Restart();
        Launch();
    }

    static PlayerData& Player() { return PlayerData::Instance(); }
};

TEST_F(PlayerDataTest, ANewRecordExportsEveryStoredKeyInOrderWithItsDefault) {
    const Json data = Json::Parse(*stats::PlayerStats::TryGetPlayerDataAsJsonString(true));
    const std::vector<std::string> keys = data.AsObject().Keys();
    ASSERT_EQ(keys.size(), 78);
    EXPECT_EQ(keys[0], "IsVip");
    EXPECT_EQ(keys[36], "TackleTutorialHintShowTime");
    EXPECT_EQ(keys[65], "LastFreeDailyResetyDate");
    EXPECT_EQ(keys[77], "TemporaryUnlock");

    const Json expected = Json::Parse(R"({"Level":1, "CurrentHat":1, "UnlockedHats":{"_list":[0]}, "Energy":10,
        "UnlockedPacks":{"_list":[]}, "PlayerRegion":"NaN", "Ads":true, "Sound":true, "WinScore":200,
        "TemporaryUnlock":{"Tier":0,"Id":0,"Type":0}})");
    for (const auto& [key, value] : expected.AsObject()) {
        EXPECT_EQ(data.At(key), value) << key;
    }
    EXPECT_THAT(Player().PlayerName(), ::testing::MatchesRegex("[A-Z]{6,13}([0-9]{2})?"));
    // The name is drawn at random, so its shape is checked. "PLAYER" would fit that pattern with
    // its six letters, hence this second check.
    EXPECT_NE(Player().PlayerName(), "PLAYER");
}

TEST_F(PlayerDataTest, ARestartKeepsTheStoredValuesAndGrantsNothingAgain) {
    const std::string name = Player().PlayerName();
    EXPECT_TRUE(PlayerData::IsFirstSession());
    Player().SetEnergy(2);
    Player().SetTotalPlayCount(3);
    Player().SetTryHatId(7);
    Player().ProgressCompletedItems().Add({4, 24, CustomizationTypes::Jersey});
    Relaunch();

    EXPECT_FALSE(PlayerData::IsFirstSession());
    EXPECT_EQ(Player().PlayerName(), name);
    EXPECT_EQ(Player().Energy(), 2);
    // The session count and TryHatId last for one run, unlike the energy and the items set beside
    // them.
    EXPECT_EQ(Player().SessionPlayCount(), 0);
    EXPECT_EQ(Player().TryHatId(), PlayerData::InvalidCustomizationId);
    EXPECT_TRUE(Player().ProgressCompletedItems().Contains({4, 24, CustomizationTypes::Jersey}));
}

TEST_F(PlayerDataTest, OnlyAPlaceholderNameIsReplaced) {
    for (const auto& [name, kept] :
         {std::pair{"Guest_4821", false}, {"Player", false}, {"Players", true}, {"Theguest", true}}) {
        // The whole name has to be "Player", while "Guest" has to stand at the front. One letter
        // more, as in "Players", or "guest" at the end, as in "Theguest", and the name stays.
        Player().SetPlayerName(name);
        Relaunch();
        EXPECT_EQ(Player().PlayerName() == name, kept) << name;
    }
}

TEST_F(PlayerDataTest, TheFreeAllowanceStartsAgainAtLocalMidnight) {
    // At ten hours ahead the clock starts between 22:00 and 23:00 local time: one hour later it is
    // still the same day, and after two midnight has passed. In UTC it is then early afternoon, so
    // a count by UTC days would not start again.
    Clock().SetUtcOffset(std::chrono::hours(10));
    Player().SetUsedDailyFreeCount(3);
    Clock().Advance(3600);
    EXPECT_EQ(Player().UsedDailyFreeCount(), 3);
    Clock().Advance(3600);
    EXPECT_EQ(Player().UsedDailyFreeCount(), 0);

    Player().SetUsedDailyFreeCount(2);
    EXPECT_EQ(Player().UsedDailyFreeCount(), 2);
    Player().ResetDaily();
    EXPECT_EQ(Player().UsedDailyFreeCount(), 0);
}

TEST_F(PlayerDataTest, AVipSeesNoAdvertsAndLosesTheReceiptWithTheSubscription) {
    Player().SetVipState(true, "receipt", engine::DateTime::UtcNow().Ticks());
    Relaunch();
    EXPECT_FALSE(PlayerData::IsAdsActive());
    EXPECT_EQ(Player().Receipt(), "receipt");

    Player().SetVipState(false, "", 0);
    Relaunch();
    EXPECT_TRUE(PlayerData::IsAdsActive());
    EXPECT_EQ(Player().Receipt(), "");
}

TEST_F(PlayerDataTest, TheProfileCarriesHatThenJerseyAndATeamThatNamesAFlagInAnyLanguage) {
    engine::Culture::SetCurrent(engine::Culture("tr"));
    Player().SetPlayerName("Ann");
    Player().SetCurrentUniform(9);
    Player().SetPlayerTournamentTeam("Italy");
    Player().SetProfileSources({[] { return "BR"; }, [] { return GameUpgrades{1, 2, 3, 4, 5}; }});

    EXPECT_EQ(engine::ToFlatJson(*Player().PlayerProfile()),
              R"({"region":"BR","playerName":"Ann","playerLevel":1,"items":[{"type":0,"id":1},{"type":1,"id":9}],)"
              R"("upg":{"s":1,"p":2,"a":3,"h":4,"i":5},"_playerTournamentTeam":"italy"})");
}

TEST_F(PlayerDataTest, AQuestSetComesBackWithItsTaskClasses) {
    DailyQuest set{.ExpiresOn = foundation::JsonDateTime::FromDateTime(engine::DateTime::UtcNow().AddDays(1))};
    set.Quests = {std::make_shared<QuestProgress>(std::make_shared<PlayMatchTask>(3, 2, true, false), "Win", 500, 3),
                  std::make_shared<QuestProgress>(std::make_shared<TaskBase>(TaskType::KnockDown, 5, 1), "Hit", 200)};
    Player().SetDailyQuest(set);
    Relaunch();

    const auto read = Player().DailyQuest();
    ASSERT_TRUE(read);
    // A cast to a reference throws if the task came back as a plain TaskBase, so the class has to
    // be stored along with the values.
    EXPECT_TRUE(dynamic_cast<PlayMatchTask&>(*read->Quests[0]->Task).RequireWin);
    EXPECT_EQ(read->Quests[1]->ToString(), "KnockDown(5) Reward: 200, TaskBase");
    EXPECT_EQ(read->UnclaimedRewardCount(), 1);
    EXPECT_FALSE(read->IsExpired());
}

TEST_F(PlayerDataTest, AnUnusableQuestSetCountsAsNone) {
    for (const char* text : {"", "null", "{", R"({"Quests":[null]})", R"({"Quests":[{"Id":"NoTask"}]})",
                             R"({"Quests":[{"Task":{"TargetValue":0}}]})", R"({"ExpiresOn":{"value":-5}})",
                             R"({"Quests":[{"Task":{"$type":"System.Process, System","TargetValue":1}}]})"}) {
        // Written straight to the stored key, past the setter, so that broken text reaches the
        // reader. It has to answer with no set and not throw, whether the fault lies in the JSON,
        // a quest, its task, the date or the type name.
        StatKeys::DailyQuest.Set(text);
        EXPECT_FALSE(Player().DailyQuest()) << text;
    }
}

} // namespace
} // namespace quendrix::player
