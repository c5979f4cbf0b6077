/*
 * Checks what the player hears, by two means. SoundRecord lists the names of the sounds started
 * while it exists, so where a test creates it decides what is counted, and most tests compare such
 * lists with the expected order or number. LoopbackJourney instead has the audio library render
 * its mix into memory and measures the loudest sample, to find clipping and silence. The fixtures
 * cover a match, the customisation screen, a CoinRush run and the rewards of a level-up. Waits
 * before a record or a measurement let earlier sounds finish, so that they are not taken for the
 * ones under test.
 */
#include "coinrush/bot_ai/coin_rush_agent_controller.h"
#include "coinrush/characters/coin_rush_character_behaviour.h"
#include "coinrush/characters/coin_rush_character_controller.h"
#include "coinrush/coin_rush_controller.h"
#include "coinrush/spawning/coin_rush_spawn_controller.h"
#include "desktop/audio/open_al_output.h"
#include "engine/audio/playlist_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/input.h"
#include "foundation/time/json_date_time.h"
#include "match/ball/ball_behaviour.h"
#include "match/match_controller.h"
#include "match/scene_controller.h"
#include "player/config/game_config.h"
#include "player/records/daily_quest.h"
#include "player/records/tasks.h"
#include "progression/customization/customization_controller.h"
#include "progression/customization/panel/customization_elements.h"
#include "progression/customization/panel/customization_pack_displayer_element.h"
#include "progression/lootboxes/lootbox_controller.h"
#include "standins/recording_vibrator.h"
#include "standins/store/local_store.h"
#include "store/purchases/iap_controller.h"
#include "support/game/advert_test.h"
#include "support/game/coin_rush_run.h"
#include "support/game/scripted_player.h"
#include "support/sound_record.h"

namespace quendrix {
namespace {

using coinrush::CoinRushAgentController;
using coinrush::CoinRushCharacterBehaviour;
using coinrush::CoinRushController;
using desktop::OpenAlOutput;
using progression::CustomizationBaseElement;
using progression::CustomizationPackDisplayerElement;
using support::SoundRecord;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

// Limits for peaks, which are absolute sample values. Below the first counts as silence and above
// the second as sound; the wide gap leaves a faint remainder on neither side.
constexpr float kSilence = 1e-4F;
constexpr float kAudible = 0.02F;

// Names the sounds that show a shot and a tackle took place. Others may be among them and the
// order is free. It serves both to end a brawl and to check the list afterwards.
auto IsBrawl() {
    return testing::IsSupersetOf({"BallTap", "Shoot", "Acceleration_1", "PlayerFallingImpact"});
}

// Finds a playlist by its name under the game's audio objects. It needs a launched game, as the
// result is used without a check.
engine::PlaylistController& Playlist(const std::string& name) {
    return *engine::Scene::FindObject("Game/Audio/Playlists/" + name)->GetComponent<engine::PlaylistController>();
}

bool IsCrowdHeard() {
    return Playlist("StadiumAmbiance").IsPlaying();
}

class SoundJourney : public support::AdvertTest {
protected:
    SoundJourney() { Setting("msaCountdownEnabled", true); }

    /// Leaves the pointer to a scripted player until a shot and a tackle have been heard. Nobody gets to score.
    void Brawl(const support::SoundRecord& record) {
        // Seeded from the test's options, so that the player's moves follow from the seed.
        support::ScriptedPlayer player(Options().seed);
        // Called by the wait until it returns true, so it both drives the play and answers whether
        // enough has been heard.
        const auto step = [&] {
            player.Step();
            engine::Object& ball = Match().Ball()->GetObject();
            // Measured against the away goal, with the absolute value covering both ends. With
            // that goal at z = 50, a ball beyond 42.5 on either side is put back.
            if (std::abs(ball.Position().z) > 0.85F * Match().AwayGoal()->Bounds().Center().z) {
                // Released before it is moved, so that nobody still holds the ball when it lands
                // in the middle.
                Match().ReleaseBallFromAll();
                ball.SetPosition({0, 1, 0});
            }
            return testing::Matches(IsBrawl())(record.Groups());
        };
        WaitFor("a shot and a tackle", step, 40);
        // Lifts the scripted player's pointer, which could otherwise stay pressed into the steps
        // that follow.
        Hand().Release();
    }
};

TEST_F(SoundJourney, AWonMatchSoundsInOrderAndTheNextOneDoublesNothing) {
    // Puts off the advert between matches. The loopback test sets this to 0 and does meet one.
    Setting("postponeInterstitialsOnFirstSession", 1000);
    Launch(MidLevel);
    const auto& vibrator = dynamic_cast<standins::RecordingVibrator&>(engine::Service<services::Vibrator>());
    EXPECT_FALSE(IsCrowdHeard());

    // Two matches in one session, with the same expectations. A handler subscribed twice for the
    // second match would show up as doubled sounds or vibrations.
    for (const bool isFirst : {true, false}) {
        const support::SoundRecord record;
        if (isFirst) {
            KickOff();
        } else {
            Tap("GameOverPanel/NextMatch");
            WaitForKickOff();
        }
        Brawl(record);
        EXPECT_TRUE(IsCrowdHeard());
        const auto& vibrations = vibrator.Vibrations();
        // Held as a count and not as an iterator, since the list grows during the win and growth
        // may move its elements.
        const auto beforeGoal = std::ssize(vibrations);
        Win();
        WaitForPanel("GameOverPanel");
        RunFor(4);
        // The latest vibration is the one that is counted: it must occur three times since just
        // before the win, no more in the second match than in the first.
        EXPECT_EQ(std::count(vibrations.begin() + beforeGoal, vibrations.end(), vibrations.back()), 3);

        std::vector<std::string> played = record.Groups();
        // Cut out from the whistle up to the goal, so that the sounds of play are found during
        // play and not before or after it.
        const auto inPlay = std::vector(std::ranges::find(played, "StartWhistle"), std::ranges::find(played, "Goaall"));
        EXPECT_THAT(inPlay, IsBrawl());
        EXPECT_THAT(played, Contains("CoinIncrease").Times(15));
        // Takes out the sounds whose number depends on how the play went, and the coins counted
        // above. What is left has a fixed order that can be compared whole.
        std::erase_if(played, [](const std::string& group) {
            return group.starts_with("Ball") || group.starts_with("Slide") || group.starts_with("Acceleration") ||
                   group == "Shoot" || group == "Crossbar" || group == "PlayerFallingImpact" || group == "CoinIncrease";
        });
        // The first sound is the click that starts the match, from the menu in the first round and
        // from the result screen in the second.
        EXPECT_THAT(played, ElementsAre("CommonButton", "CountdownScreen", "Countdown_1", "Countdown_1", "Countdown_1",
                                        "StartWhistle", "Goaall", "Victory", "LevelProgress"));
    }

    Tap("GameOverPanel/Home");
    WaitForMenu();
    RunFor(1);
    EXPECT_FALSE(IsCrowdHeard());
}

TEST_F(SoundJourney, TheClockOfARematchOfferTicksUntilTheOfferLapses) {
    Launch(MidLevel);
    KickOff();
    Win();
    Tap("GameOverPanel/NextMatch");
    WaitForKickOff();
    const support::SoundRecord record;
    Lose();
    WaitFor("the clock", [] { return engine::Audio::IsPlaying("Countdown_2"); });

    // The time without focus must not use up the offer. The clock is silent for those two seconds,
    // still ticks seven seconds after the return, and has stopped by 8.1.
    App().SetFocus(false);
    EXPECT_FALSE(engine::Audio::IsPlaying("Countdown_2"));
    RunFor(2);
    App().SetFocus(true);
    RunFor(7);
    EXPECT_TRUE(engine::Audio::IsPlaying("Countdown_2"));
    RunFor(1.1);
    EXPECT_FALSE(engine::Audio::IsPlaying("Countdown_2"));
    EXPECT_THAT(record.Groups(), testing::Not(Contains("Victory")));
}

/// Listens through the sound library's own mixer.
class LoopbackJourney : public SoundJourney {
protected:
    // Puts the loopback output in place before the game starts, so that the game plays through it
    // from its first sound.
    void BeforeStart() override {
        auto output = OpenAlOutput::OpenLoopback();
        // Ownership passes to the service on the next line. This plain pointer is kept for
        // rendering and is good as long as the service keeps the output.
        _output = output.get();
        engine::Provide<engine::AudioOutput>(std::move(output));
        // Renders one frame's worth of sound at the start of each frame, so that the mixer keeps
        // step with game time and not with the wall clock.
        engine::Application::On(engine::Phase::Begin).Subscribe(this, [this] { Render(kFrameTime); });
    }

    void Render(double seconds) {
        for (const float sample : _output->Render(static_cast<int>(seconds * OpenAlOutput::kLoopbackRate))) {
            // Keeps rising until TakePeak() resets it, so a reading covers everything rendered
            // since the one before, over however many frames.
            _peak = std::max(_peak, std::abs(sample));
        }
    }
    /// The loudest sample since the last call.
    float TakePeak() { return std::exchange(_peak, 0.0F); }
    /// Leaves out the instant that a sound takes to fade.
    float PeakOver(double seconds) {
        RunFor(0.1);
        // Throws away the peak of the first tenth of a second, in which the previous sound may
        // still be fading.
        TakePeak();
        RunFor(seconds);
        return TakePeak();
    }

private:
    OpenAlOutput* _output = nullptr;
    float _peak = 0;
};

TEST_F(LoopbackJourney, AMatchIsHeardWithoutClippingAndFallsSilentWhenItShould) {
    Setting("postponeInterstitialsOnFirstSession", 0);
    Launch(MidLevel);
    const support::SoundRecord record;
    KickOff();
    Brawl(record);
    // No peak has been taken since the launch, so the limit below also covers the menu and the
    // countdown.
    const float peakOfPlay = TakePeak();
    EXPECT_GT(peakOfPlay, 0.2);
    // Full scale is 1, and a mix that clips would reach it.
    EXPECT_LT(peakOfPlay, 0.99);

    App().SetPaused(true);
    // Rendered by hand, because sound has to be drawn from the mixer while the game is paused. The
    // first tenth of a second covers the fade and is discarded.
    Render(0.1);
    TakePeak();
    Render(1);
    EXPECT_LT(TakePeak(), kSilence);
    App().SetPaused(false);
    EXPECT_GT(PeakOver(0.2), kAudible);

    Win();
    WaitForAdvert();
    EXPECT_LT(TakePeak(), 0.99);
    // Getting the focus back while the advert is up must not bring the game's own sound back under
    // it.
    App().SetFocus(true);
    EXPECT_LT(PeakOver(2), kSilence);
    WaitForPanel("GameOverPanel");
    const float peakOfVictory = PeakOver(4);
    EXPECT_GT(peakOfVictory, 0.2);
    EXPECT_LT(peakOfVictory, 0.99);

    Record().SetSound(false);
    // The choice has to survive a restart, so the silence below is that of a session which began
    // with the sound off.
    Restart();
    TakePeak();
    // Losing and regaining the focus stops and resumes sound elsewhere. Here it must not turn on
    // what the player has turned off.
    App().SetFocus(false);
    App().SetFocus(true);
    KickOff();
    RunFor(1);
    EXPECT_LT(TakePeak(), kSilence);
}

/// The customisation screen, where each kind of tap has its own sound.
class StyleSounds : public support::AdvertTest {
protected:
    static constexpr int kBeanie = 30;
    static constexpr int kBeret = 5;
    static constexpr const char* kOwnedPack = "quendrix2_eq_us";

    void OpenTheScreen() {
        Launch([](PlayerData& record) {
            record.SetLevel(5);
            record.SetIncomeUpgradeLevel(1);
            // The beanie costs 1,000, which leaves 100. That is little enough for the test to find
            // an item the player cannot afford.
            record.SetCurrencyAmount(1100);
            record.SetPlayerTournamentTeam("brazil");
            record.SetPlayerTournamentTeamSelected(true);
            record.UnlockedHats().Add(kBeret);
            record.UnlockedPacks().Add(kOwnedPack);
        });
        // The packs are sold through the store, so it has to be ready before the screen that shows
        // them is opened.
        WaitFor("the store", [] { return store::IapController::Instance().IsInitialized(); });
        Tap("MainMenuPanel/Customize");
        WaitForPanel("CustomizationPanel");
        RunFor(1);
    }

    /// What the tap was heard as, once its consequences have had time to sound.
    std::vector<std::string> Heard(const std::function<void()>& tap) {
        // Begins before the tap and ends with this call, so each tap is judged by its own sounds
        // alone.
        const SoundRecord record;
        tap();
        RunFor(0.5);
        return record.Groups();
    }
    std::vector<std::string> HeardTapOn(const engine::Component& owner, const std::string& part = {}) {
        // With no part named, the tap goes to the owner's own object, otherwise to its child of
        // that name.
        return Heard([&] { Hand().Tap(part.empty() ? owner.GetObject() : *owner.GetObject().Find(part)); });
    }

    static CustomizationBaseElement& Cell(const std::function<bool(const CustomizationBaseElement&)>& which) {
        for (auto* cell : engine::Scene::FindAll<CustomizationBaseElement>()) {
            if (which(*cell)) {
                return *cell;
            }
        }
        // A missing cell ends the test with a message, so callers can use the reference without a
        // check.
        throw std::runtime_error("no such cell");
    }
    static CustomizationBaseElement& Cell(int id) {
        return Cell([id](const auto& cell) { return cell.Id == id; });
    }
    static CustomizationPackDisplayerElement& Card(const std::function<bool(const std::string&)>& which) {
        for (auto* card : engine::Scene::FindAll<CustomizationPackDisplayerElement>()) {
            if (which(card->ProductId())) {
                return *card;
            }
        }
        throw std::runtime_error("no such pack");
    }
};

TEST_F(StyleSounds, TryingBuyingAndWearingItemsAndPacksEachSoundOnce) {
    OpenTheScreen();
    // The menu's music goes on while the shop is open, at a volume of its own. The end of the test
    // checks that it returns to the menu's.
    EXPECT_FLOAT_EQ(Playlist("MainMenu").Volume(), player::GameConfig::Instance().MainMenuMusicVolumeOnShop);
    EXPECT_THAT(HeardTapOn(Cell(kBeanie), "Card"), ElementsAre("ItemSelect"));
    std::vector<std::string> bought = HeardTapOn(Cell(kBeanie), "Buy");
    ASSERT_EQ(Record().CurrentHat(), kBeanie);
    // Counts the coin sounds and takes them out in one go, which leaves the click and the purchase
    // to be compared.
    EXPECT_EQ(std::erase(bought, "CoinIncrease"), 15) << "the coins count down";
    EXPECT_THAT(bought, UnorderedElementsAre("CommonButton", "BuyItem"));

    // The refusal sounds as the button that was tapped, not a second time.
    CustomizationBaseElement& dear = Cell([](const auto& cell) {
        // Looks for a locked item that costs more than the coins left and whose Buy button is on
        // show. An item without that button could not be refused by a tap on it.
        return !cell.Unlocked && cell.Cost > Record().CurrencyAmount() && cell.GetObject().Find("Buy")->IsActiveSelf();
    });
    EXPECT_THAT(HeardTapOn(dear, "Buy"), ElementsAre("CommonButton"));
    WaitForPopup("NotEnoughCoinsPopup");
    Tap("NotEnoughCoinsPopup/Close");
    WaitForPopup("");
    RunFor(1);

    EXPECT_THAT(HeardTapOn(Cell(kBeret), "Card"), ElementsAre("ItemSelect"));
    EXPECT_THAT(HeardTapOn(Cell(kBeret), "Wear"), UnorderedElementsAre("CommonButton", "ItemEquip"));
    ASSERT_EQ(Record().CurrentHat(), kBeret);

    EXPECT_THAT(Heard([&] { Tap("CustomizationPanel/Packs"); }), ElementsAre("TabChange"));
    RunFor(0.5);
    CustomizationPackDisplayerElement& owned = Card([](const std::string& id) { return id == kOwnedPack; });
    EXPECT_THAT(HeardTapOn(owned), ElementsAre("ItemSelect"));
    EXPECT_THAT(HeardTapOn(owned, "Use"), UnorderedElementsAre("CommonButton", "ItemEquip"));
    ASSERT_EQ(Record().CurrentPack(), kOwnedPack);

    // A pack bought from the store rings as the shop grants it, and again as its success is shown.
    CustomizationPackDisplayerElement& other = Card([](const std::string& id) { return id != kOwnedPack; });
    // Goes through one purchase up to its overlay and returns what was heard. The clicks are left
    // out, and the list is copied before the overlay is closed, so closing it adds nothing.
    const auto buy = [&](bool accept, const std::string& overlay) {
        const SoundRecord purchase;
        Hand().Tap(*other.GetObject().Find("Buy"));
        // The dialog can be answered only once the store has asked its question.
        WaitFor("the store's question", [] { return standins::LocalStore::Current().Question() != nullptr; });
        Tap(accept ? "PurchaseDialog/Accept" : "PurchaseDialog/Decline");
        WaitForOverlay(overlay);
        RunFor(0.5);
        std::vector<std::string> heard = purchase.Groups();
        std::erase(heard, "CommonButton");
        Tap(overlay + "/Close");
        WaitForOverlay("");
        RunFor(0.5);
        return heard;
    };
    // The same pack is declined first and bought after, so a refusal must leave it on sale.
    EXPECT_THAT(buy(false, "PurchaseFailedOverlay"), ElementsAre("PurchaseFailed"));
    EXPECT_THAT(buy(true, "PurchaseSuccessOverlay"), ElementsAre("BuyItem", "PurchaseSuccessful"));
    EXPECT_TRUE(Record().UnlockedPacks().Contains(other.ProductId()));

    Tap("CustomizationPanel/Home");
    WaitForMenu();
    EXPECT_FLOAT_EQ(Playlist("MainMenu").Volume(), player::GameConfig::Instance().MainMenuMusicVolume);
}

/// A run of CoinRush, offered for finishing level 5.
class CoinRushSounds : public support::AdvertTest {
protected:
    CoinRushSounds() {
        Setting("crEnabled", true);
        Setting("msaCountdownEnabled", true);
        Setting("lootboxEnabled", false);
        Setting("upgradeLevelRequirement", 9);
    }

    // Can be used once the scene has its CoinRush controller.
    static CoinRushController& Run() { return *match::SceneController::Instance()->CoinRushController(); }

    /// Hears the run from the tap that starts it.
    const SoundRecord& EnterTheRun() {
        support::WinTheOfferOfARun(*this);
        // Lets the sounds of the won match die down before the record starts.
        RunFor(3);
        // Made before the tap, so that its click is the first sound on the list. The fixture keeps
        // the record, and the returned reference stays good until this is called again.
        const SoundRecord& record = _record.emplace();
        Tap("GameOverPanel/CoinRush");
        WaitForPanel("CoinRushPanel");
        WaitFor(
            "the start of the run", [] { return Run().IsMatchStarted(); }, 30);
        return record;
    }

    /// Runs at the nearest bot that still stands until `enough` holds, then lets go.
    void Chase(const std::function<bool()>& enough) {
        using engine::Input;
        // The pointer goes down in the middle of the width, at three tenths of the height. Later
        // moves are worked out from this point, which makes them a drag.
        const engine::Vec2 press = engine::Screen::Size() * engine::Vec2(0.5F, 0.3F);
        Input::QueuePointerDown(press);
        WaitFor(
            "the knock-outs",
            [&] {
                const CoinRushCharacterBehaviour* player = Run().Player();
                const CoinRushCharacterBehaviour* prey = support::NearestStandingBot(Run(), *player);
                // With no bot standing there is nothing to steer at, so the wait just asks again
                // until enough holds or 25 seconds are over.
                if (enough() || prey == nullptr) {
                    return enough();
                }
                Input::QueuePointerMove(support::DragTowards(press, *player, *prey));
                return false;
            },
            25);
        // Lifted where the pointer already is, so that letting go does not count as another move.
        Input::QueuePointerUp(Input::Pointer().position);
        RunFor(0.2);
    }

private:
    std::optional<SoundRecord> _record;
};

TEST_F(CoinRushSounds, ARunSoundsItsCountdownWhistleKnockOutsRageAndCoins) {
    const SoundRecord& record = EnterTheRun();
    // Counted by the game's own events from the start of the run, to be matched against the number
    // of sounds.
    int knockOuts = 0;
    int falls = 0;
    coinrush::CoinRushCharacterController::RagdolledNotification().Subscribe(this, [&] { ++knockOuts; });
    CoinRushAgentController::Falled().Subscribe(this, [&] { ++falls; });

    const auto beforePlay = [&] {
        std::vector<std::string> played = record.Groups();
        // Play has begun by now and its sounds may already follow, so the list is cut just after
        // the whistle.
        played.erase(std::ranges::find(played, "StartWhistle") + 1, played.end());
        return played;
    };
    EXPECT_THAT(beforePlay(), ElementsAre("CommonButton", "Countdown_1", "Countdown_1", "Countdown_1", "StartWhistle"));

    Chase([&] { return falls >= 2; });
    const auto count = [&](const char* group) { return std::ranges::count(record.Groups(), group); };
    // As many sounds as events: one burst for each character knocked out and one impact for each
    // fall, with none missing or doubled.
    EXPECT_EQ(count("Acceleration_1"), knockOuts);
    EXPECT_EQ(count("PlayerFallingImpact"), falls);
    EXPECT_GE(count("Acceleration_2_Loop"), 1) << "the player rages after a knock-out";
    EXPECT_FALSE(engine::Audio::IsPlaying("Acceleration_2_Loop")) << "letting go ends the rage's sound";

    // Only the run's player rages aloud.
    const SoundRecord rage;
    // The event is raised by hand for each bot and then for the player. One sound in the whole
    // record shows that the bots' rage is silent.
    for (const auto& bot : Run().SpawnController().Bots()) {
        CoinRushCharacterBehaviour::CharacterRaging().Raise(*bot);
    }
    CoinRushCharacterBehaviour::CharacterRaging().Raise(*Run().Player());
    EXPECT_THAT(rage.Groups(), ElementsAre("Acceleration_2_Loop"));
    coinrush::CoinRushPlayerController::CharacterStopped().Raise();
    EXPECT_FALSE(engine::Audio::IsPlaying("Acceleration_2_Loop"));

    WaitForPanel("CoinRushOverPanel", 40);
    // A second record beside the first, which goes on. The coins are counted from the result
    // screen on, while the first still covers the whole run.
    const SoundRecord result;
    RunFor(2.5);
    EXPECT_THAT(result.Groups(), Contains("CoinIncrease").Times(15));
    EXPECT_THAT(record.Groups(), Not(Contains("CountdownScreen")));
}

TEST_F(SoundJourney, AQuestClaimedAfterAMatchSoundsItsMission) {
    Setting("enableQuests", true);
    const auto goals = std::make_shared<player::QuestProgress>(
        std::make_shared<player::ScoreGoalTask>(player::ScoreGoalTask(2, 0, false)), "ScoreGoal", 500, 1);
    Launch([&](PlayerData& record) {
        // The usual preset comes first and the quest is laid on top of it. Its end lies a day
        // ahead, so it is current during the match.
        MidLevel(record);
        record.SetDailyQuest({{goals}, foundation::JsonDateTime::FromDateTime(engine::DateTime::UtcNow().AddDays(1))});
    });
    KickOff();
    const SoundRecord record;
    Win();
    WaitForPanel("QuestPanel");
    RunFor(3);
    EXPECT_THAT(record.Groups(), Contains("Mission").Times(1));
    EXPECT_THAT(record.Groups(), Not(Contains("Victory"))) << "the result comes later";
}

/// The rewards of a level-up.
class RewardSounds : public support::AdvertTest {
protected:
    void KickOffBeforeLevelUp(int level) {
        Launch([=](PlayerData& record) {
            record.SetLevel(level);
            // The wins needed are capped at four: level 1 starts with 0 wins and level 5 with 3,
            // each one short.
            record.SetWinCountAtCurrentLevel(std::min(level, 4) - 1);
            record.SetCurrencyAmount(100);
            record.SetIncomeUpgradeLevel(1);
            record.SetPlayerTournamentTeam("brazil");
            record.SetPlayerTournamentTeamSelected(true);
        });
        KickOff();
    }
};

TEST_F(RewardSounds, ALootboxOfCoinsCountsThemAsItOpens) {
    KickOffBeforeLevelUp(1);
    // Everything is owned but coins, which every tier holds.
    for (const auto& [tier, entry] : progression::LootboxController::Data().Lootables()) {
        for (const auto& lootable : entry.Lootables) {
            if (lootable->CustomizationItem() != nullptr) {
                // Done before the win, so that the box has nothing but coins left to give.
                lootable->Loot();
            }
        }
    }
    Win();
    WaitForPopup("LootBoxPopup", 30);
    // Lets the sounds of the win and of the popup's arrival pass, so that the record holds those
    // of the opening.
    RunFor(3);
    const SoundRecord record;
    Tap("LootBoxPopup/TapSurface");
    Tap("LootBoxPopup/Open");
    WaitFor("the box to burst", [] { return IsShown("LootBoxPopup/Claim"); });
    RunFor(2);
    std::vector<std::string> opened = record.Groups();
    // Two taps but one click: the tap on the surface makes no button sound.
    EXPECT_EQ(std::ranges::count(opened, "CommonButton"), 1) << "the open button clicks, once";
    EXPECT_EQ(std::ranges::count(opened, "CoinIncrease"), 15);
}

// With lootboxes off, the level-up shows UnlockPopup, whose fanfare is what the test listens for.
class UnlockSounds : public RewardSounds {
protected:
    UnlockSounds() { Setting("lootboxEnabled", false); }
};

TEST_F(UnlockSounds, AFinishedLevelSoundsItsFanfareOverTheCountingCoins) {
    KickOffBeforeLevelUp(5);
    const SoundRecord record;
    Win();
    WaitForPopup("UnlockPopup", 30);
    RunFor(2);
    std::vector<std::string> played = record.Groups();
    const auto fanfare = std::ranges::find(played, "LevelCompleted");
    ASSERT_NE(fanfare, played.end());
    // The list is split at the fanfare. The coins of the match have to be on the earlier side and
    // none on the later, so the fanfare starts no second count.
    EXPECT_THAT(std::vector(played.begin(), fanfare), IsSupersetOf({"Victory", "LevelProgress", "CoinIncrease"}));
    EXPECT_THAT(std::vector(fanfare + 1, played.end()), Not(Contains("CoinIncrease")));
}

} // namespace
} // namespace quendrix
