/*
 * Gives the screens their sounds and picks the music that plays behind them. `ListenToScreens`
 * subscribes to navigation, clicks, purchases, currency and result panel events under one owner.
 * Navigation events carry a content type string, and the handlers compare it with known names and
 * ignore the rest. `OnPanelOpened` alone changes the music, while button taps meet in
 * `OnButtonClick`, which uses `_lastClickFrame` to sound once a frame.
 */
#include "ads/buttons/rewarded_button_elements.h"
#include "ads/rate_us_controller.h"
#include "audio/audio_keys.h"
#include "audio/game_audio_controller.h"
#include "engine/audio/playlist_controller.h"
#include "engine/core/time.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "navigation/buttons/click_publishers.h"
#include "navigation/buttons/view_trigger_button.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/customization/panel/customization_elements.h"
#include "progression/customization/panel/customization_pack_displayer_element.h"
#include "progression/quests/quest_controller.h"
#include "progression/upgrades/upgrade_controller.h"
#include "screens/currency/currency_behaviour.h"
#include "screens/result/game_over_panel.h"
#include "store/premium_shop_controller.h"

namespace quendrix::audio {
namespace {

using ads::RewardedButtonWithFillElement;
using engine::Audio;
using foundation::CoroutineController;
using navigation::ContentTypes;
using navigation::InGameContentTypes;
using navigation::Nav;
using player::GameConfig;
using progression::UpgradeData;
using screens::DynamicCurrencyBehaviour;
using screens::GameOverPanel;
using Sound = GameAudioController;

constexpr float kCountdownScreenDelay = 0.3F;

// Opening and closing both use this test, so a new kind of result panel has to be added only here.
bool IsResultPanel(const std::string& contentType) {
    return contentType == ContentTypes::GameOverPanel || contentType == ContentTypes::TapTimingGameOverPanel;
}

void OnResultPanelOpened(const std::string& contentType) {
    // The cast to a reference throws when the view is of another type, so each content type that
    // `IsResultPanel` accepts must be shown by a `GameOverPanel`.
    const auto& panel = dynamic_cast<const GameOverPanel&>(Nav::Panel()->GetPanelView(contentType));
    if (panel.MatchResultsStats().MatchResult == match::MatchResultType::Win) {
        Sound::OnVictory();
        Sound::PlaySound(AudioKeys::LevelProgress);
    }
}

// The rewarded button's countdown sound may still be running when the player leaves the result
// panel, so it ends with the panel.
void OnPanelClosed(const std::string& contentType) {
    if (IsResultPanel(contentType)) {
        Sound::StopSound(AudioKeys::Countdown2);
    }
}

void OnPopupOpened(const std::string& contentType) {
    if (contentType == ContentTypes::UnlockPopup) {
        Sound::PlaySound(AudioKeys::LevelCompleted);
        // Ends coin sounds that `OnCoinIncrease` may have left running behind the popup.
        Sound::StopSound(AudioKeys::CoinIncrease);
    }
}

void OnOverlayOpened(const std::string& contentType) {
    if (contentType == InGameContentTypes::PurchaseFailedOverlay) {
        Sound::PlaySound(AudioKeys::PurchaseFailed);
    } else if (contentType == InGameContentTypes::PurchaseSuccessOverlay) {
        Sound::PlaySound(AudioKeys::PurchaseSucceed);
    }
}

// The price is that of the level being left, not of the one reached. Leaving a level priced at 0
// is silent, and leaving one priced at 100 plays the sound.
void OnUpgrade(const UpgradeData& upgradedFrom, const UpgradeData& /*upgradedTo*/) {
    if (upgradedFrom.Price > 0) {
        Sound::PlaySound(AudioKeys::BuyItem);
    }
}

/// Coin sounds that are scheduled cannot be called off, so they play out unheard.
void OnCurrencyElementDisabled(float duration) {
    Sound::StopSound(AudioKeys::BuyItem);
    // The mute covers the whole group, and the delayed call is what lifts it. Without that call,
    // later coin increases would stay silent too.
    Audio::SetGroupMuted(AudioKeys::CoinIncrease, true);
    CoroutineController::DoAfterGivenTime(duration, [] { Audio::SetGroupMuted(AudioKeys::CoinIncrease, false); });
}

void OnRewardedButtonToggled(const RewardedButtonWithFillElement& element, bool isActive) {
    if (!element.IsCountdownEnabled() || element.InRateUsState()) {
        return;
    }
    // A rating is due only when the two counts are equal: at 5 and 5 the countdown stays silent,
    // at 5 and 6 it may start. This holds back the start alone, as switching off stops the sound
    // either way.
    const bool isRatingDue = player::PlayerData::Instance().TotalInterstitialCount() ==
                             ads::RateUsController::Instance().RateUsTotalPlayCount();
    if (!isActive) {
        Sound::StopSound(AudioKeys::Countdown2);
    } else if (!isRatingDue && !Audio::IsPlaying(AudioKeys::Countdown2)) {
        Sound::PlaySound(AudioKeys::Countdown2);
    }
}

} // namespace

// The navigation layers and the quest controller are dereferenced here, so they must exist before
// this is called.
void GameAudioController::ListenToScreens(engine::Tracked* owner) {
    Nav::Panel()->Opened().Subscribe(owner, [this](const std::string& contentType) { OnPanelOpened(contentType); });
    Nav::Panel()->Closed().Subscribe(owner, &OnPanelClosed);
    Nav::Popup()->Opened().Subscribe(owner, &OnPopupOpened);
    Nav::Overlay()->Opened().Subscribe(owner, &OnOverlayOpened);

    // Both click events lead to the same guarded handler, because one tap can raise the two of
    // them. Tabs have a sound of their own and skip the guard.
    navigation::ButtonClickPublisherBehaviour::ButtonClicked().Subscribe(owner, [this] { OnButtonClick(); });
    navigation::ViewTriggerButton::ViewTriggerClicked().Subscribe(owner, [this] { OnButtonClick(); });
    navigation::TabClickPublisherBehaviour::TabClicked().Subscribe(owner, [] { PlaySound(AudioKeys::TabChange); });

    progression::QuestController::Instance()->QuestClaimed().Subscribe(owner,
                                                                       [] { PlaySound(AudioKeys::MissionCompleted); });
    progression::UpgradeController::OnUpgraded().Subscribe(owner, &OnUpgrade);
    store::PremiumShopController::PackBought().Subscribe(owner, [] { PlaySound(AudioKeys::BuyItem); });
    ListenToCustomization(owner);
    DynamicCurrencyBehaviour::CurrencyChangeStarted().Subscribe(owner,
                                                                [this](float duration) { OnCoinIncrease(duration); });
    DynamicCurrencyBehaviour::CurrencyElementDisabled().Subscribe(owner, &OnCurrencyElementDisabled);

    GameOverPanel::RematchOptionsExpired().Subscribe(owner, [] { Audio::StopBus(AudioKeys::Busses::UI); });
    // The countdown sound has three ways to end: here when time runs out, in
    // `OnRewardedButtonToggled` when the button goes inactive, and in `OnPanelClosed`.
    RewardedButtonWithFillElement::CountDownFinished().Subscribe(owner, [] { StopSound(AudioKeys::Countdown2); });
    RewardedButtonWithFillElement::Toggled().Subscribe(owner, &OnRewardedButtonToggled);
}

void GameAudioController::ListenToCustomization(engine::Tracked* owner) {
    using progression::CustomizationBaseElement;
    using progression::CustomizationPackDisplayerElement;
    CustomizationBaseElement::Clicked().Subscribe(owner, [] { PlaySound(AudioKeys::ItemSelect); });
    // This is the same key as for upgrades and packs, so `OnCurrencyElementDisabled` cuts it short
    // as well.
    CustomizationBaseElement::Bought().Subscribe(owner, [] { PlaySound(AudioKeys::BuyItem); });
    CustomizationBaseElement::Equipped().Subscribe(owner, [] { PlaySound(AudioKeys::ItemEquip); });
    // The buy button that was tapped has already sounded in this frame.
    CustomizationBaseElement::CanontBuy().Subscribe(owner, [this] { OnButtonClick(); });
    CustomizationPackDisplayerElement::PreviewPack().Subscribe(owner, [] { PlaySound(AudioKeys::ItemSelect); });
    CustomizationPackDisplayerElement::Equipped().Subscribe(owner, [] { PlaySound(AudioKeys::ItemEquip); });
}

void GameAudioController::OnPanelOpened(const std::string& contentType) const {
    if (contentType == ContentTypes::MainMenuPanel || contentType == ContentTypes::NewUpgradeSystemMainMenuPanel) {
        // Both match playlists are stopped here, since the end of a match stops only the in-game
        // one.
        Playlist(PlayLists::StadiumAmbiance).Stop();
        Playlist(PlayLists::InGame).Stop();
        PlayMusic(PlayLists::MainMenu, AudioKeys::MainMenu);
        // The customization panel changes the volume of this same playlist, so it has to be set
        // again on the way back.
        SetPlaylistVolume(PlayLists::MainMenu, GameConfig::Instance().MainMenuMusicVolume);
    } else if (contentType == ContentTypes::CustomizationPanel) {
        // Only the volume changes, and the menu music plays on without a restart.
        SetPlaylistVolume(PlayLists::MainMenu, GameConfig::Instance().MainMenuMusicVolumeOnShop);
    } else if (contentType == ContentTypes::InGamePanel) {
        // The lambda captures nothing, so the delayed sound does not depend on this object. Coin
        // rush, below, starts the same music without this sound.
        CoroutineController::DoAfterGivenTime(kCountdownScreenDelay, [] { PlaySound(AudioKeys::CountdownScreen); });
        StartMatchMusic();
    } else if (contentType == ContentTypes::CoinRushPanel) {
        StartMatchMusic();
    } else if (IsResultPanel(contentType)) {
        OnResultPanelOpened(contentType);
    }
}

// Pausing has to come first: it acts on the playlists as a whole, and done last it would also
// silence the two started here.
void GameAudioController::StartMatchMusic() const {
    Audio::PausePlaylists();
    PlayMusic(PlayLists::InGame, AudioKeys::InGame);
    PlayMusic(PlayLists::StadiumAmbiance, AudioKeys::StadiumAmbiance);
}

// The exchange stores the current frame and returns the one before it. With 119 stored, a first
// call in frame 120 plays; a second call in that frame finds 120 and is silent.
void GameAudioController::OnButtonClick() {
    // One tap may be reported twice: as a click, and by what the button then does.
    if (std::exchange(_lastClickFrame, engine::Time::FrameCount()) != engine::Time::FrameCount()) {
        PlaySound(AudioKeys::CommonButton);
    }
}

void GameAudioController::OnCoinIncrease(float duration) {
    const int count = _coinSoundCountWhileIncreasing;
    // The number of sounds is fixed, so a longer change spreads them out: 10 sounds over 2 seconds
    // are 0.2 seconds apart. The count must be above zero, as it is the divisor.
    PlaySoundIterative(AudioKeys::CoinIncrease, count, duration / static_cast<float>(count), _randomOffset, duration);
}

} // namespace quendrix::audio
