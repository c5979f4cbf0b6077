/*
 * Follows items through play: unlocking, level rewards, trying on, wearing, sets and the jerseys
 * that teams lend. Customization launches a game, writes the unlock and set events into two lists,
 * and reads the results back from Record() and from the body in the scene. LevelUpPopups puts a
 * recorder in place of the popup's view before the game starts, and so learns what the player
 * would be shown. The lists are compared in order, so the sequence of calls in a test is part of
 * what it checks.
 */
#include <fmt/format.h>

#include "characters/body/player_body_behaviour.h"
#include "characters/character_behaviour.h"
#include "engine/render/renderer.h"
#include "engine/scene/component_types.h"
#include "items_test.h"
#include "match/ball/ball_behaviour.h"
#include "match/game_controller.h"
#include "match/scene_controller.h"
#include "match/teams/team_data.h"
#include "navigation/nav.h"
#include "progression/customization/level_unlocks_migration.h"
#include "progression/customization/set_controller.h"
#include "progression/upgrades/upgrade_calculations.h"
#include "screens/unlock/unlock_popup_params.h"

namespace quendrix::progression {
namespace {

using testing::ElementsAre;

// The same id names a hat, a jersey and a ball, since each kind is looked up by itself.
constexpr int kSantaPiece = 204;
constexpr int kBrazil = 100;
constexpr int kChina = 101;
constexpr int kFinland = 102;

class Customization : public ItemsTest {
protected:
    // Subscribes only after the launch, so items unlocked while the game starts are not listed.
    // The lists are not cleared here: a test that launches twice keeps what the first run added.
    void LaunchAndListen(const Preset& preset = {}) {
        Launch(preset);
        Items().ItemUnlocked().Subscribe(this, [this](const ItemUnlockData& unlock) {
            unlocked.push_back(unlock.ItemData->Name +
                               (unlock.Reason == ItemUnlockReason::TemporaryUnlock ? " lent" : ""));
        });
        SetController::PlayerSetChanged().Subscribe(this, [this](bool isSet) { setChanges.push_back(isSet); });
    }

    static characters::PlayerBodyBehaviour& Body() {
        return *match::SceneController::Instance()->CustomizablePlayer()->Body();
    }
    // Compares the material by address on the first renderer found under the body. A copy of the
    // material, even with the same look, would not count as worn.
    static bool Wears(const UniformItemData& jersey) {
        const auto* hips = Body().GetObject().GetComponentInChildren<engine::Renderer>();
        return hips->SharedMaterial() == jersey.UniformMaterial.Get();
    }
    static std::string WornHat() { return Body().HatTransform()->Name(); }

    std::vector<std::string> unlocked;
    std::vector<bool> setChanges;
};

TEST_F(Customization, UnlockingIsAnnouncedOnceAndSettlesTheItemsProgress) {
    Setting("tapTimingGameOverEnabled", true);
    LaunchAndListen();
    Items().UnlockItem(Hat(34), ItemUnlockReason::Purchase);
    // The hat is already owned when its progress entry is added. The second unlock is therefore
    // not announced, yet the list of completed items has to be empty at the end.
    Record().ProgressCompletedItems().Add(Hat(34));
    Items().UnlockItem(Hat(34), ItemUnlockReason::Purchase);
    // Neither this environment nor the jump to level 50 may add a name to the list.
    Items().UnlockItem(*Items().CustomizationItemCollection(Kind::Environment)[0], ItemUnlockReason::Free);
    Record().SetLevel(50);

    EXPECT_THAT(unlocked, ElementsAre("Sweatband"));
    EXPECT_EQ(Record().ProgressCompletedItems().Count(), 0);
    // Ownership goes by kind and id together: the hat with id 34 does not bring the jersey with
    // the same id.
    EXPECT_FALSE(Items().IsUnlocked(Jersey(34)));
}

TEST_F(Customization, LevelsUnlockItemsOnlyWithoutLootboxes) {
    LaunchAndListen();
    Record().SetLevel(2);
    EXPECT_THAT(unlocked, ElementsAre());
    Quit();

    // Changed between two runs, so that the second launch starts with it.
    Setting("lootboxEnabled", false);
    LaunchAndListen();
    // Owned straight after the launch, before the level is raised, and for that reason missing
    // from the names below.
    EXPECT_TRUE(Items().IsUnlocked(Jersey(24)));
    Record().SetLevel(6);
    EXPECT_THAT(unlocked, ElementsAre("Hot Rod", "Pufferfish", "Wizard"));
}

/// Takes the unlock popup's place, and notes what it is asked to show.
struct UnlockRecorder : navigation::PopupView {
    // Kept in the engine's state and not in the view, so the test can read the list when no popup
    // is open.
    static std::vector<std::string>& Shown() { return engine::State<std::vector<std::string>>(); }

    bool OpenPopup(const navigation::PopupParamsPtr& params) override {
        // A cast to a reference throws on parameters of another type, so a wrong popup cannot pass
        // unnoticed.
        const auto& unlock = dynamic_cast<const screens::UnlockPopupParams&>(*params);
        // No item means that the level pays coins.
        const CustomizationItemData* item = unlock.CustomizationItemData;
        Shown().push_back(
            fmt::format("{} {} {}", unlock.CompletedLevel, item ? item->Name : "coins", unlock.CoinReward));
        // Still opens the popup in the usual way, so that CloseAllPopups() has something to close.
        return PopupView::OpenPopup(params);
    }
};

class LevelUpPopups : public ItemsTest {
protected:
    // Both steps have to come before the popup is built: the template names UnlockRecorder, which
    // must be a known component by then.
    void BeforeStart() override {
        engine::State<engine::ComponentTypes>().Add<UnlockRecorder>();
        engine::Assets::AddText("screens/popups/UnlockPopup.yaml",
                                "{template: ui/popup, UnlockRecorder: {replaces: PopupView}}");
    }

    // Asks for the current popup again on each pass, because closing one can bring up the next
    // that waits. The frames after the close give it time to do so.
    void CloseAllPopups() {
        while (!Popup().empty()) {
            RunFrames(30);
            navigation::Nav::Popup()->Close();
            RunFrames(30);
        }
    }
};

TEST_F(LevelUpPopups, ShowTheWaitingItemsOnTheResultPanelOrElsePayCoins) {
    Setting("lootboxEnabled", false);
    Launch();
    Record().SetLevel(3);
    // Comes before the match, when there is no result panel, and must not show a popup, not even
    // once the panel has opened.
    Items().OnLevelBarLevelUp();
    KickOff();
    Lose();
    WaitForPanel("GameOverPanel");
    EXPECT_THAT(UnlockRecorder::Shown(), ElementsAre());

    Items().OnLevelBarLevelUp();
    Items().OnLevelBarLevelUp();
    WaitForPopup("UnlockPopup");
    CloseAllPopups();
    const float coins = match::GameController::CalculateCoinRewardForLevelUp(3);
    // The first number is the completed level, 2, one below the level 3 in the record. Items come
    // with 0 coins, and the line without an item carries the reward computed for level 3.
    EXPECT_THAT(UnlockRecorder::Shown(), ElementsAre("2 Thunder 0", "2 Wizard 0", fmt::format("2 coins {}", coins)));
}

TEST_F(Customization, TheLevelMigrationRunsOnceAndSilently) {
    LaunchAndListen([](PlayerData& record) { record.SetLevel(3); });
    // Does nothing yet, as the hat below stays locked. Only clearing the flag lets the next call
    // work through the levels.
    LevelUnlocksMigration::Migrate();
    EXPECT_FALSE(Items().IsUnlocked(Hat(13)));
    Record().SetLevelUnlocksMigrationComplete(false);
    LevelUnlocksMigration::Migrate();
    EXPECT_TRUE(Items().IsUnlocked(Hat(13)));
    EXPECT_FALSE(Items().IsUnlocked(Ball(27)));
    // The hat was unlocked by the migration, but no event may tell the player so.
    EXPECT_THAT(unlocked, ElementsAre());
}

TEST_F(Customization, TryingOnLastsUntilThePanelCloses) {
    Launch();
    Items().TryItem(Hat(13));
    Items().TryItem(Jersey(31));
    Items().TryItem(Ball(3));
    // Taken before the same ball is tried again: the reference has to stay valid, which shows that
    // the second try keeps the object. It turns false once the ball is gone, after the panel
    // closes.
    const engine::Ref<match::BallBehaviour> ball = match::SceneController::Instance()->CustomizableBall();
    Items().TryItem(Ball(3));
    RunFrames(2);
    EXPECT_TRUE(ball);
    EXPECT_EQ(WornHat(), "Wizard");
    EXPECT_TRUE(Wears(Jersey(31)));
    // Trying on leaves the chosen hat in the record alone. What is tried has ids of its own, and
    // -1 there means nothing.
    EXPECT_EQ(Record().CurrentHat(), 1);

    Items().OnPanelClosed("CustomizationPanel");
    RunFrames(2);
    EXPECT_FALSE(ball);
    EXPECT_EQ(WornHat(), "Cap");
    EXPECT_TRUE(Wears(Jersey(0)));
    EXPECT_THAT((std::vector{Record().TryHatId(), Record().TryUniformId(), Record().TryBallId()}), testing::Each(-1));
}

TEST_F(Customization, AwayFromThePanelOnlyAJerseyShowsAtOnce) {
    Launch();
    Items().OnUseCustomization(&Hat(13));
    Items().OnUseCustomization(&Jersey(31));
    // Null has to leave the hat and the jersey just chosen as they are.
    Items().OnUseCustomization(nullptr);
    EXPECT_EQ(Record().CurrentHat(), 13);
    EXPECT_EQ(WornHat(), "Cap");
    EXPECT_TRUE(Wears(Jersey(31)));
}

TEST_F(Customization, APackIsASetWhileAllOfItIsWornOrTried) {
    LaunchAndListen();
    Items().UsePack(*Items().GetVipItems().front());
    EXPECT_EQ(Record().CurrentPack(), "quendrix_eq_santa");
    EXPECT_EQ(SetController::GetPlayerSet().SetName, "quendrix_eq_santa");
    // With no upgrade levels only the set counts: its bonus of 0.25 turns 100 into 125.
    EXPECT_FLOAT_EQ(UpgradeCalculations::ApplyIncomeUpgrade(100, 0), 125);
    EXPECT_NE(Body().UniformEffects(), nullptr);

    // One foreign piece is enough to end the set, and its bonuses go with it.
    Items().ChangeSelectedItem(Ball(3), true, false);
    EXPECT_EQ(Record().CurrentPack(), "");
    EXPECT_EQ(SetController::GetPlayerSet().SetBonuses, SetBonuses());
    Items().TryItem(Ball(kSantaPiece));
    // Goes back to the items in the record, so the ball that was only tried no longer completes
    // the set.
    Items().LoadCurrentItems();
    // After a first false come true for the full pack, false for the other ball, true for the
    // tried one and false when the record is loaded again.
    EXPECT_THAT(setChanges, ElementsAre(false, true, false, true, false));

    // A team has no ball here, so its jersey and hat make up the set by themselves.
    const match::TeamData team{.UniformData = &Jersey(kSantaPiece), .HatData = &Hat(kSantaPiece)};
    EXPECT_EQ(SetController::GetTeamSet(team).SetBonuses.IncomeBonus, 0.25F);
}

TEST_F(Customization, ATeamLendsItsJerseyAndNeverTakesOneThatIsOwned) {
    const auto jerseys = [] {
        std::vector<int> ids(Record().UnlockedUniforms().Count());
        Record().UnlockedUniforms().CopyTo(ids, 0);
        return ids;
    };
    LaunchAndListen([](PlayerData& record) { record.UnlockedUniforms().Add(kChina); });
    Record().SetPlayerTournamentTeam("Brazil");
    EXPECT_THAT(jerseys(), ElementsAre(0, kChina, kBrazil));
    EXPECT_THAT(unlocked, ElementsAre("Brazil lent"));

    // The loan has to outlive the session: Brazil's jersey must go when the next team is chosen,
    // although it was lent before the restart.
    Restart();
    for (const char* team : {"china", "finland", "atlantis"}) {
        Record().SetPlayerTournamentTeam(team);
    }
    // China's jersey stays because the player owned it before any team was chosen. Finland's is
    // lent, and "atlantis", which names no team, leaves it in place.
    EXPECT_THAT(jerseys(), ElementsAre(0, kChina, kFinland));
    EXPECT_EQ(Record().CurrentUniform(), kFinland);
}

} // namespace
} // namespace quendrix::progression
