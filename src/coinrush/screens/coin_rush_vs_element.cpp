/*
 * Plays the intro of a run and fills in the player's card. Enabling it places two colour areas off
 * screen, slides them in, shows either the quests or the tutorial, and may then count down. At the
 * end everything is hidden, the areas slide out and the finished countdown is announced, which is
 * the signal the run waits for. A second routine loops the charge demonstration beside it and is
 * stopped through its stored handle.
 */
#include "coinrush/screens/coin_rush_vs_element.h"

#include <string>

#include "coinrush/coin_rush_controller.h"
#include "engine/animation/animator.h"
#include "engine/text/localization.h"
#include "engine/text/localization_params_manager.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_wait.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "leaderboards/leaderboard_controller.h"
#include "match/game_controller.h"
#include "match/scene_controller.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/customization/customization_item_data.h"
#include "screens/hud/charge_demonstration.h"

namespace quendrix::coinrush {
namespace {

using engine::Vec3;
using player::GameConfig;

// How far each colour area is moved along y to leave the screen.
constexpr float kScreenHeight = 1920;
/// From this level on the intro shows the quests in place of the tutorial.
constexpr int kLastTutorialLevel = 3;

// Switches the label's whole object, not just its text.
void ShowText(engine::Label& label, bool on) {
    label.GetObject().SetActive(on);
}

} // namespace

void CoinRushVsElement::Describe(engine::Fields& fields) {
    fields.Required("middleAreaText", _middleAreaText);
    fields.Required("middleAreaTextBgImage", _middleAreaTextBgImage);
    fields.Required("coinRushHintText", _coinRushHintText);
    fields.Required("playerNameText", _playerNameText);
    fields.Required("playerImage", _playerImage);
    fields.Required("playerFlagImage", _playerFlagImage);
    fields.Required("playerBgImage", _playerBgImage);
    fields.Required("playerLevelText", _playerLevelText);
    fields.Required("playerRankText", _playerRankText);
    fields.Required("tutorialCircleImage", _tutorialCircleImage);
    fields.Required("tutorialCircleFillImage", _tutorialCircleFillImage);
    fields.Required("tutorialHandImageRect", _tutorialHandImageRect);
    fields.Required("tutorialPlayerAnimator", _tutorialPlayerAnimator);
    fields.Required("bgFlatColorTop", _bgFlatColorTop);
    fields.Required("bgFlatColorBottom", _bgFlatColorBottom);
    fields.Required("playerRankContainer", _playerRankContainer);
    fields.Required("startingTutorialContainer", _startingTutorialContainer);
    fields.Required("tutorialContainer", _tutorialContainer);
    fields.Required("questContainer", _questContainer);
    fields.Optional("circleImageInitialColor", _circleImageInitialColor);
}

void CoinRushVsElement::OnEnable() {
    // Set at every enable, because the countdown overwrites this label with its numbers.
    _middleAreaText->SetText(engine::Localization::Translate("InGameTextsFetch/CoinRush"));
    _coinRushHintText->SetText(engine::Localization::Translate("InGameTextsFetch/CoinRushHint"));
    _middleAreaTextBgImage->GetObject().SetActive(false);

    const GameConfig& config = GameConfig::Instance();
    _containerAnimTime = config.VersusContainerAnimTime;
    _vsTextwaitTime = config.VersusTextShowTime;
    _countdownTime = config.VersusCountdownTime;

    _questContainer->SetActive(false);
    ShowText(*_coinRushHintText, false);
    ShowText(*_middleAreaText, false);
    _tutorialContainer->SetActive(false);
    _tutorialPlayerAnimator->SetEnabled(false);
    // Read before the demonstration starts, as that is given this colour to go back to. OnDisable
    // restores it, so the next enable reads the resting colour again.
    _circleImageInitialColor = _tutorialCircleImage->Color();
    if (const auto* picture = _tutorialPlayerAnimator->GetComponent<engine::Image>()) {
        _defaultAnimSprite = picture->Sprite();
    }

    // The layout's own positions are measured only once, at the first enable. Measuring again
    // later would take the place where the last slide left the areas as their home.
    if (!_initialized) {
        // "Closed" is the on-screen place and "opened" the one off screen, and the `top` fields
        // belong to `_bgFlatColorBottom`. If that area is laid out at y 0, its closed y is 0 and
        // its opened y is 1920; the other area goes to -1920.
        _topContainerClosedPosition = _bgFlatColorBottom->AnchoredPosition();
        _botContainerClosedPosition = _bgFlatColorTop->AnchoredPosition();
        SetContainersOffScreen();
        _topContainerOpenedPosition = _bgFlatColorBottom->AnchoredPosition();
        _botContainerOpenedPosition = _bgFlatColorTop->AnchoredPosition();
        _initialized = true;
    } else {
        // Later enables jump straight to the stored off-screen places, so the slide starts from
        // the same point each time.
        _bgFlatColorBottom->SetAnchoredPosition(_topContainerOpenedPosition);
        _bgFlatColorTop->SetAnchoredPosition(_botContainerOpenedPosition);
    }

    ToggleContainer(true);
    PlayContainersAnim();
    PlayBottomAnimations();
    CoinRushController::MatchEnded().Subscribe(this, &CoinRushVsElement::OnMatchEnded);
    CoinRushController::MatchStarted().Subscribe(this, &CoinRushVsElement::OnMatchStarted);
}

void CoinRushVsElement::OnDisable() {
    // The element can be disabled in the middle of the demonstration, so the circle, hand and
    // player picture are put back to rest here.
    _tutorialCircleFillImage->SetFillAmount(0);
    _tutorialHandImageRect->SetLocalScale(Vec3(1));
    _tutorialCircleImage->SetColor(_circleImageInitialColor);
    RestTutorialPlayer();
    ShowText(*_coinRushHintText, false);
    ShowText(*_middleAreaText, false);
    CoinRushController::MatchEnded().Unsubscribe(this, &CoinRushVsElement::OnMatchEnded);
    CoinRushController::MatchStarted().Unsubscribe(this, &CoinRushVsElement::OnMatchStarted);
}

// Only drops its own subscription, so it reacts to one start for each enable.
void CoinRushVsElement::OnMatchStarted() {
    CoinRushController::MatchStarted().Unsubscribe(this, &CoinRushVsElement::OnMatchStarted);
}

void CoinRushVsElement::OnMatchEnded(const CoinRushStatistics& /*statistics*/) {
    CoinRushController::MatchEnded().Unsubscribe(this, &CoinRushVsElement::OnMatchEnded);
}

void CoinRushVsElement::SetContainersOffScreen() {
    // Adds to the current position, so calling it twice would move the areas twice as far.
    _bgFlatColorBottom->SetAnchoredPosition(_bgFlatColorBottom->AnchoredPosition() + engine::Vec2(0, kScreenHeight));
    _bgFlatColorTop->SetAnchoredPosition(_bgFlatColorTop->AnchoredPosition() - engine::Vec2(0, kScreenHeight));
}

void CoinRushVsElement::ToggleContainer(bool on) {
    _startingTutorialContainer->SetActive(on);
}

void CoinRushVsElement::PlayContainersAnim() {
    StartRoutine(ContainersAnim());
}

engine::Routine CoinRushVsElement::ContainersAnim() {
    // Not waited for: both slides take the same time, so waiting for the second one covers this
    // one too.
    engine::TweenAnchoredY(*_bgFlatColorBottom, _topContainerClosedPosition.y, _containerAnimTime);
    co_await engine::WaitForTween(
        engine::TweenAnchoredY(*_bgFlatColorTop, _botContainerClosedPosition.y, _containerAnimTime));

    ShowText(*_coinRushHintText, true);
    if (engine::Object* parent = _middleAreaText->GetObject().Parent()) {
        parent->SetActive(true);
    }
    ShowText(*_middleAreaText, true);
    _middleAreaTextBgImage->GetObject().SetActive(true);

    const GameConfig& config = GameConfig::Instance();
    // Level 3 still gets the tutorial. Level 4 gets the quests if they are enabled, and the
    // tutorial otherwise.
    if (player::PlayerData::Instance().Level() > kLastTutorialLevel && config.QuestsEnabled) {
        _questContainer->SetActive(true);
        // The quests stay one second less than the tutorial: with a show time of 3 they get 2.
        co_await engine::WaitForRealSeconds(config.VersusTextShowTime - 1);
    } else {
        _tutorialContainer->SetActive(true);
        co_await engine::WaitForRealSeconds(config.VersusTextShowTime);
    }

    // Both paths clear the screen first and announce the finish last, whether or not numbers are
    // shown.
    if (config.MSACountdownEnabled) {
        co_await CountdownRoutine();
    } else {
        DisposeTutorialScreenAnimation();
        RaiseCountdownFinished();
    }
}

engine::Routine CoinRushVsElement::CountdownRoutine() {
    // Counts on a copy, so `_countdownTime` stays as it was read from the settings.
    int remaining = _countdownTime;
    while (remaining > 0) {
        _middleAreaText->SetText(std::to_string(remaining));
        // Lowered before the event, which therefore carries the seconds still to come after this
        // one. From 3 the label shows 3, 2, 1 while the event carries 2, 1, 0, and the finish
        // follows one second after the 1. A start of 0 or less skips the loop and finishes at
        // once.
        --remaining;
        RaiseCountdownIterated(remaining);
        co_await engine::WaitForSeconds(1);
    }
    DisposeTutorialScreenAnimation();
    RaiseCountdownFinished();
}

void CoinRushVsElement::DisposeTutorialScreenAnimation() {
    ShowText(*_middleAreaText, false);
    _middleAreaTextBgImage->GetObject().SetActive(false);
    ShowText(*_coinRushHintText, false);
    _tutorialContainer->SetActive(false);
    _questContainer->SetActive(false);
    // The demonstration loops on its own, so it has to be stopped here and not just hidden.
    _bottomAnimations.Stop();
    // Neither slide is waited for, so the countdown's finish is announced while the areas are
    // still moving out.
    engine::TweenAnchoredY(*_bgFlatColorBottom, _topContainerOpenedPosition.y, _containerAnimTime);
    // The container is switched off only when this slide completes; doing it earlier would cut the
    // movement short.
    engine::TweenAnchoredY(*_bgFlatColorTop, _botContainerOpenedPosition.y, _containerAnimTime)
        .OnComplete(this, [this] { ToggleContainer(false); });
}

void CoinRushVsElement::PlayBottomAnimations() {
    // The last argument lets the demonstration put the player picture back to rest by itself. The
    // handle is kept so that DisposeTutorialScreenAnimation can stop the routine.
    _bottomAnimations = StartRoutine(screens::DemonstrateCharge(
        {_tutorialCircleImage, _tutorialCircleFillImage, _tutorialHandImageRect, _tutorialPlayerAnimator,
         _circleImageInitialColor, [this] { RestTutorialPlayer(); }}));
}

void CoinRushVsElement::RestTutorialPlayer() {
    // The animator goes off before the sprite is set, so that it does not go on changing the
    // picture.
    _tutorialPlayerAnimator->SetEnabled(false);
    if (auto* picture = _tutorialPlayerAnimator->GetComponent<engine::Image>();
        picture != nullptr && _defaultAnimSprite) {
        picture->SetSprite(_defaultAnimSprite);
    }
}

// Fills the card from the home team; the away team only helps decide whether a rank is shown. A
// home team without a uniform leaves the picture and its background as they are.
void CoinRushVsElement::SetTeamInfos(const match::TeamData& home, const match::TeamData& away) {
    _homeTeam = home;
    _playerNameText->SetText(home.Name);
    if (home.UniformData != nullptr) {
        _playerImage->SetSprite(home.UniformData->Icon);
        _playerBgImage->SetColor(home.UniformData->MainColor);
    }
    if (GameConfig::Instance().ShowProfileVsScreen) {
        // Must come before the translation below, which is to be made with this level.
        match::GameController::Instance()->LocalizationParamsManager().SetParameterValue("Level",
                                                                                         std::to_string(home.Level));
        _playerLevelText->SetText(engine::Localization::TranslateUpper("Popups/Lvl"));
        if (engine::Object* parent = _playerLevelText->GetObject().Parent()) {
            parent->SetActive(true);
        }
        // The rank needs both leaderboards switched on and an opponent from the leaderboard. What
        // appears is the home team's rank, so 12 reads "12.".
        const bool ranked = leaderboards::LeaderboardController::LeaderboardEnabled() && away.IsLeaderboardPlayer;
        if (engine::Object* parent = _playerRankText->GetObject().Parent()) {
            parent->SetActive(ranked);
        }
        if (ranked) {
            _playerRankText->SetText(std::to_string(home.Rank) + ".");
        }
    } else {
        // With the profile switched off, both the rank and the level are hidden, whatever the
        // teams hold.
        _playerRankContainer->SetActive(false);
        if (engine::Object* parent = _playerLevelText->GetObject().Parent()) {
            parent->SetActive(false);
        }
    }
    // Without a leaderboard controller there are no flags to look up, and the image keeps its
    // current sprite.
    if (const auto* boards = leaderboards::LeaderboardController::Instance()) {
        _playerFlagImage->SetSprite(boards->CountryFlags().GetFlag(home.Nationality));
    }
}

// Looked up afresh at each call, so no pointer to a finished run is kept. Null when there is no
// scene, no run, or no player in the run yet.
CoinRushCharacterBehaviour* CoinRushVsElement::Player() const {
    const match::SceneController* scene = match::SceneController::Instance();
    const CoinRushController* run = scene != nullptr ? scene->CoinRushController() : nullptr;
    return run != nullptr ? run->Player() : nullptr;
}

} // namespace quendrix::coinrush
