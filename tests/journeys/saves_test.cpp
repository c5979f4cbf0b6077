/*
 * Ends the game without a quit, or reads the save file beside the running game, to check what has
 * reached the disk at a given moment. LaunchKept writes a known record first, so a later
 * difference comes from the step under test. Crash followed by Launch shows what a player would
 * find again, while Durable() opens the file on its own and can be called from inside an event
 * handler. Together the tests tell apart changes that are saved at the end of the frame, such as
 * coins, purchases and results, from plain ones that wait for a periodic save.
 */
#include "engine/json/serializer.h"
#include "engine/storage/database.h"
#include "engine/storage/entry_text.h"
#include "engine/storage/save_file.h"
#include "engine/text/localization.h"
#include "match/game_controller.h"
#include "progression/customization/customization_controller.h"
#include "progression/customization/panel/customization_elements.h"
#include "progression/quests/quest_controller.h"
#include "stats/player_stats.h"
#include "support/game/game_test.h"

namespace quendrix {
namespace {

using player::PlayMatchTask;
using player::QuestProgress;
using progression::CustomizationBaseElement;
using progression::CustomizationController;
using progression::QuestController;

// The item id of a hat. The cell on the screen, the list of unlocked hats and the hat worn all go
// by it.
constexpr int kBeanie = 30;

/// A crash is the end of the application with no quit: whatever the file holds at that moment is what the next
/// start has. What the player has been shown must be there.
class SavesJourney : public support::GameTest {
protected:
    SavesJourney() {
        Setting("leaderboardEnabled", false);
        Setting("lootboxEnabled", false);
    }
    /// The quit commits, and the handlers below count on members that are gone once this ends.
    ~SavesJourney() override { Quit(); }

    /// Launches with this record, and keeps it at once, so that a crash can lose only what follows.
    void LaunchKept(const Preset& preset, bool quests = false) {
        // Has to come before Launch, so that the game starts with the switch in place.
        Setting("enableQuests", quests);
        Launch(preset);
        // Asks for the save, and the frames that follow let it be committed, as commits come at
        // the end of a frame.
        stats::PlayerStats::SaveDirtyStats();
        RunFrames();
    }

    /// What the file holds of an obscured entry, as a crash now would leave it.
    std::optional<engine::Preferences::Value> Durable(const std::string& key) {
        // A connection of its own sees what has been committed, not what the running game still
        // holds in memory.
        engine::Database file(Options().dataDirectory / engine::SaveFile::kFileName);
        for (const engine::SqlRow& row :
             file.Query("SELECT entry FROM preferences WHERE obscured = 1 AND key = ?", {key})) {
            // The entry is revealed with its own key. One that cannot be revealed is passed over,
            // so an empty result means either that there is no such entry or that it is
            // unreadable.
            if (const std::optional<std::string> text = engine::Reveal(key, row.Text(0))) {
                return engine::ReadEntry(*text);
            }
        }
        return std::nullopt;
    }

    /// A player of level 5 with a team chosen and 1,500 coins: enough for the beanie, which costs 1,000.
    void LaunchWithCoinsForTheBeanie() {
        LaunchKept([](PlayerData& record) {
            record.SetLevel(5);
            record.SetIncomeUpgradeLevel(1);
            record.SetCurrencyAmount(1500);
            record.SetPlayerTournamentTeam("brazil");
            record.SetPlayerTournamentTeamSelected(true);
        });
    }

    /// From the main menu, as a player would.
    void BuyTheBeanie() {
        Tap("MainMenuPanel/Customize");
        WaitForPanel("CustomizationPanel");
        RunFor(1);
        // Looked up through the item's cell, since the bare name Buy would not tell one cell from
        // another.
        Hand().Tap(*Cell(kBeanie).GetObject().Find("Buy"));
    }

    // Needs the customisation panel open. The first cell with the id is returned, whatever kind of
    // item it shows; if there is none, the exception fails the test.
    static CustomizationBaseElement& Cell(int id) {
        for (auto* cell : engine::Scene::FindAll<CustomizationBaseElement>()) {
            if (cell->Id == id) {
                return *cell;
            }
        }
        throw std::runtime_error("no cell of item " + std::to_string(id));
    }

    // Counted by handlers that the fixture owns, which outlive the test's body.
    int _commits = 0;
    int _reports = 0;
    // What Durable() read while a report was being raised, one text for each report, so the size
    // also gives the number of reports.
    std::vector<std::string> _keptWhenReported;
};

TEST_F(SavesJourney, AMatchOnItsResultScreenOutlastsACrash) {
    LaunchKept([](PlayerData& record) { record.SetCurrencyAmount(100); });
    KickOff();
    Win();
    WaitForPanel("GameOverPanel");
    // The first frame of the result has been drawn.
    RunFrames();
    const float coins = Record().CurrencyAmount();
    // Without this the comparison after the crash would prove little: if the win had paid nothing,
    // 100 would match 100.
    ASSERT_GT(coins, 100);
    Crash();

    Launch();
    EXPECT_EQ(Record().PlayedMatchCount(), 1);
    EXPECT_EQ(Record().TotalWinCount(), 1);
    // The record started at level 1, which takes one win.
    EXPECT_EQ(Record().Level(), 2);
    EXPECT_EQ(Record().CurrencyAmount(), coins);
}

TEST_F(SavesJourney, ALostMatchIsCountedAtOnce) {
    LaunchKept([](PlayerData& record) {
        record.SetLevel(3);
        // A loss sets the count back to 0. Had the loss not reached the file, the next launch
        // would find this 1 again.
        record.SetWinCountAtCurrentLevel(1);
    });
    KickOff();
    Lose();
    WaitForPanel("GameOverPanel");
    RunFrames();
    Crash();

    Launch();
    EXPECT_EQ(Record().PlayedMatchCount(), 1);
    EXPECT_EQ(Record().WinCountAtCurrentLevel(), 0);
}

TEST_F(SavesJourney, AHatBoughtWithCoinsOutlastsACrashInTheNextFrame) {
    LaunchWithCoinsForTheBeanie();
    BuyTheBeanie();
    RunFrames();
    // 1,500 less the price of 1,000. Stops here if the purchase did not go through, before the
    // crash could be blamed for it.
    ASSERT_EQ(Record().CurrencyAmount(), 500);
    Crash();

    Launch();
    EXPECT_EQ(Record().CurrencyAmount(), 500);
    EXPECT_TRUE(Record().UnlockedHats().Contains(kBeanie));
    EXPECT_EQ(Record().CurrentHat(), kBeanie);
}

TEST_F(SavesJourney, AnItemIsKeptUnlockedAndPaidForBeforeItIsReported) {
    LaunchWithCoinsForTheBeanie();
    // The handler runs in the middle of the report, so reading the file from here shows whether
    // the commit came before it. A check after the purchase could not tell the two orders apart.
    CustomizationController::Instance()->ItemUnlocked().Subscribe(this, [this](const progression::ItemUnlockData&) {
        const auto hats = Durable("UnlockedHats");
        const auto coins = Durable("CurrencyAmount");
        // The list of hats is kept as serialised text and has to be read back into a list, while
        // the coins are kept as a float.
        const bool owned =
            hats &&
            engine::Deserialize<foundation::ObservableList<int>>(std::get<std::string>(*hats)).Contains(kBeanie);
        // A missing balance is written as -1, which keeps it apart from a balance of 0 in the
        // failure message.
        _keptWhenReported.push_back(fmt::format("owned {}, {} coins", owned, coins ? std::get<float>(*coins) : -1));
    });
    BuyTheBeanie();
    ASSERT_EQ(_keptWhenReported.size(), 1);
    EXPECT_EQ(_keptWhenReported[0], "owned true, 500 coins");
}

TEST_F(SavesJourney, ADamagedEntryIsToldOnceAndTheSaveAsItWasIsKept) {
    LaunchKept([](PlayerData& record) { record.SetCurrencyAmount(25000); });
    // Stops the game so that its file can be altered from outside, without a quit that would write
    // to it.
    Crash();
    const std::filesystem::path save = Options().dataDirectory / engine::SaveFile::kFileName;
    const char* coins = "SELECT entry FROM preferences WHERE obscured = 1 AND key = 'CurrencyAmount'";
    // One byte of the coins' entry rots.
    engine::Database(save).Execute(
        "UPDATE preferences SET entry = (CASE substr(entry, 1, 1) WHEN 'A' THEN 'B' ELSE 'A' END) || substr(entry, 2) "
        "WHERE obscured = 1 AND key = 'CurrencyAmount'");
    // Read before the launch, while the damage is still in the main file, to be compared with the
    // copy set aside.
    const std::string damaged = engine::Database(save).Query(coins).at(0).Text(0);

    Launch();
    WaitForPopup("GeneralInfoPopup");
    EXPECT_EQ(Text("GeneralInfoPopup/Message"), engine::Localization::Translate("Popups/SaveEntryDamaged"));
    Tap("GeneralInfoPopup/Close");
    WaitForPopup("");
    EXPECT_NE(Record().CurrencyAmount(), 25000);
    // Makes the game save again after the damage. The copy must still hold the damaged text and
    // the message must not return.
    match::GameController::Instance()->AddCoin(10);
    RunFor(20);
    EXPECT_EQ(Popup(), "") << "told once";
    EXPECT_EQ(engine::Database::ReadOnly(Options().dataDirectory / "save.damaged-1.db").Query(coins).at(0).Text(0),
              damaged);

    Restart();
    RunFor(5);
    EXPECT_EQ(Popup(), "") << "not told again at the next start";
    // The first damage left copy number 1. A number 2 would mean that the restart had found the
    // save damaged again.
    EXPECT_FALSE(std::filesystem::exists(Options().dataDirectory / "save.damaged-2.db"));
}

TEST_F(SavesJourney, EveryCoinGrantOfAFrameIsOneWriteAtItsEnd) {
    LaunchKept([](PlayerData& record) { record.SetCurrencyAmount(0); });
    // Subscribed after LaunchKept, so that its own commit is not counted.
    engine::SaveFile::Committing().Subscribe(this, [this] { ++_commits; });
    match::GameController& game = *match::GameController::Instance();
    for (int grant = 0; grant < 10; ++grant) {
        game.AddCoin(10);
    }
    game.RemoveCoin(30);
    EXPECT_TRUE(stats::PlayerStats::IsSaveRequested());
    // No frame has run since the grants: the save is requested, but the file still holds the old
    // balance.
    EXPECT_EQ(Durable("CurrencyAmount"), engine::Preferences::Value(0.0F));
    RunFrames();
    EXPECT_EQ(_commits, 1);
    EXPECT_FALSE(stats::PlayerStats::IsSaveRequested());
    // Ten grants of 10 less the 30 taken away. The removal is part of the same single write.
    EXPECT_EQ(Durable("CurrencyAmount"), engine::Preferences::Value(70.0F));
}

TEST_F(SavesJourney, APlainSetStillWaitsForTheTick) {
    LaunchKept([](PlayerData& record) { record.SetRateUsDisplayed(false); });
    // Unlike the coins above, this setter does not ask for a save. The file has the old value one
    // second later and the new one by the sixteenth second.
    Record().SetRateUsDisplayed(true);
    RunFor(1);
    EXPECT_EQ(Durable("RateUsDisplayed"), engine::Preferences::Value(false));
    RunFor(15);
    EXPECT_EQ(Durable("RateUsDisplayed"), engine::Preferences::Value(true));
}

TEST_F(SavesJourney, AQuestIsKeptCompletedBeforeItIsReported) {
    LaunchKept(
        [](PlayerData& record) {
            record.SetLevel(4);
            const auto quest =
                std::make_shared<QuestProgress>(std::make_shared<PlayMatchTask>(1, 2, false, false), "PlayMatch", 500);
            // The quest runs out tomorrow, so it is still the current one both in this session and
            // after the crash.
            record.SetDailyQuest(
                {{quest}, foundation::JsonDateTime::FromDateTime(engine::DateTime::UtcNow().AddDays(1))});
        },
        /*quests=*/true);
    QuestController::Instance()->QuestCompleted().Subscribe(this, [this](const QuestProgress&) {
        const auto kept = Durable("DailyQuest");
        _keptWhenReported.push_back(kept ? std::get<std::string>(*kept) : "");
    });
    KickOff();
    // A lost match will do, as the quest is of playing a match and not of winning it.
    Lose();
    WaitFor("the quest or the result", [] { return Panel() == "QuestPanel" || Panel() == "GameOverPanel"; });
    ASSERT_EQ(_keptWhenReported.size(), 1);
    // The whole quest entry as the file held it during the report must equal the one in memory
    // now. A quest saved before it was marked complete would differ.
    EXPECT_EQ(_keptWhenReported[0], player::StatKeys::DailyQuest.Get());
    Crash();

    // Completed, it is not completed, nor reported, again.
    Launch();
    // Subscribed again because the crash ended the session that the first handler belonged to.
    QuestController::Instance()->QuestCompleted().Subscribe(this, [this](const QuestProgress&) { ++_reports; });
    ASSERT_EQ(QuestController::Instance()->CurrentDailyQuestProgresses().size(), 1);
    EXPECT_TRUE(QuestController::Instance()->CurrentDailyQuestProgresses()[0]->IsCompleted());
    KickOff();
    Lose();
    WaitFor("the quest or the result", [] { return Panel() == "QuestPanel" || Panel() == "GameOverPanel"; });
    EXPECT_EQ(_reports, 0);
}

} // namespace
} // namespace quendrix
