/*
 * Raises the game's events, taps its buttons and plays an advert in a launched game, then checks
 * which sound groups are heard and when everything is muted. A SoundRecord has to be made before
 * the event it is to witness.
 */
#include "audio/game_audio_controller.h"

#include "engine/assets/assets.h"
#include "match/match_controller.h"
#include "navigation/nav.h"
#include "progression/upgrades/upgrade_controller.h"
#include "screens/currency/currency_behaviour.h"
#include "support/game/advert_test.h"
#include "support/sound_record.h"

namespace quendrix::audio {
namespace {

using engine::Audio;
using navigation::Nav;
using progression::UpgradeController;
using screens::DynamicCurrencyBehaviour;
using support::SoundRecord;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class GameAudioControllerTest : public support::AdvertTest {
protected:
    // A record made in a test begins after these three seconds, so sounds of the launch are not in
    // it.
    void SetUp() override {
        Launch();
        RunFor(3);
    }
};

TEST_F(GameAudioControllerTest, AButtonThatOpensAViewSoundsOnce) {
    engine::Assets::AddText("opener.yaml", R"(
        Canvas: {sortingOrder: 50}
        children:
          - {name: Opener, template: ui/button, ViewTriggerButton: {contentType: NoInternetOverlay, viewType: overlay}})");
    engine::Template("opener").Instantiate();
    const SoundRecord record;

    Tap("Opener");
    Tap("NoInternetOverlay/Close");

    // One sound for each tap; a view that also sounded on opening or closing would add a third.
    EXPECT_THAT(record.Groups(), ElementsAre("CommonButton", "CommonButton"));
}

TEST_F(GameAudioControllerTest, OnlyAPaidUpgradeRingsAndNothingOnceDisposed) {
    const SoundRecord record;
    // The price in the first argument decides: 0 is silent although the second holds 100.
    UpgradeController::OnUpgraded().Raise({.Price = 0}, {.Price = 100});
    EXPECT_THAT(record.Groups(), IsEmpty());
    UpgradeController::OnUpgraded().Raise({.Price = 100}, {.Price = 200});
    GameAudioController::Instance()->Dispose();
    UpgradeController::OnUpgraded().Raise({.Price = 200}, {.Price = 300});

    EXPECT_THAT(record.Groups(), ElementsAre("BuyItem"));
}

TEST_F(GameAudioControllerTest, CountingCoinsYieldsToTheFanfareAndIsUnheardOnceItsCounterHasGone) {
    const SoundRecord record;
    // Fifteen plays in a count of one second are about one every 0.067 seconds; the extra 0.05
    // lets the last one come.
    DynamicCurrencyBehaviour::CurrencyChangeStarted().Raise(1);
    RunFor(1.05);
    EXPECT_THAT(record.Groups(), Contains("CoinIncrease").Times(15));

    DynamicCurrencyBehaviour::CurrencyChangeStarted().Raise(1);
    // Silences the group for 1.1 seconds. Plays may still be recorded, so the audible ones are
    // counted, and they stay at 15. The 1.2 seconds run past the silence, so the next play is
    // heard again.
    DynamicCurrencyBehaviour::CurrencyElementDisabled().Raise(1.1F);
    RunFor(1.2);
    EXPECT_EQ(std::ranges::count(record.Plays(), true, &engine::PlayResult::audible), 15);
    EXPECT_TRUE(Audio::Play("CoinIncrease").audible);

    const SoundRecord later;
    DynamicCurrencyBehaviour::CurrencyChangeStarted().Raise(0.5F);
    Nav::Popup()->Opened().Raise("UnlockPopup");
    // No frame has run since the popup's event, so the counting must stop within the event itself.
    // The second run afterwards shows that it does not resume.
    EXPECT_FALSE(Audio::IsPlaying("CoinIncrease"));
    RunFor(1);
    EXPECT_THAT(later.Groups(), ElementsAre("LevelCompleted"));
}

TEST_F(GameAudioControllerTest, AMatchStartWithNoMatchOnThePitchIsIgnored) {
    const SoundRecord record;
    match::MatchController::MatchStarted().Raise();
    RunFor(1);
    EXPECT_THAT(record.Groups(), IsEmpty());
}

TEST_F(GameAudioControllerTest, AnAdvertHoldsTheMuteAndThenHandsItBack) {
    Policy().StartRewarded("Quiet");
    WaitForAdvert();
    // Resuming the application in the middle of an advert must not lift the advert's mute.
    App().SetPaused(true);
    App().SetPaused(false);
    EXPECT_TRUE(Audio::IsEverythingMuted());

    FinishVideo();
    EXPECT_FALSE(Audio::IsEverythingMuted());
    // With the advert over, losing focus mutes again as usual.
    App().SetFocus(false);
    EXPECT_TRUE(Audio::IsEverythingMuted());
}

} // namespace
} // namespace quendrix::audio
