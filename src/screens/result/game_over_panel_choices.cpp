// Which buttons the result panel offers when, and what follows from each.

#include "ads/ad_types.h"
#include "ads/zan_ad.h"
#include "coinrush/screens/coin_rush_elements.h"
#include "match/game_controller.h"
#include "navigation/elements/button_element.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "screens/level_bar/level_bar_element.h"
#include "screens/result/game_over_panel.h"
#include "stats/player_stats.h"
#include "store/premium_shop_controller.h"

namespace quendrix::screens {
namespace {

using ads::RewardedVideoResult;
using match::GameController;
using navigation::ButtonElement;
using navigation::ContentTypes;
using player::GameConfig;
using player::PlayerData;

constexpr float kPressSeconds = 0.3F;
constexpr float kContinueTimeoutSeconds = 3;
/// Up to here the menu has little to show, so a level-up leads straight to the next match.
constexpr int kLastLevelWithoutMenuVisit = 3;

bool OffersCoinRush() {
    return GameConfig::Instance().CrEnabled &&
           GameConfig::Instance().CrInitializeLevel < PlayerData::Instance().Level();
}

} // namespace

void GameOverPanel::OnHomeButtonClicked() {
    _buttons.SetExitsInteractable(false);
    _choice = Choice::Home;
    _continueTimeout.Stop();
    StartRoutine(AfterPress(&GameOverPanel::GoHome));
}

void GameOverPanel::OnContinueButtonClicked() {
    _buttons.SetExitsInteractable(false);
    _choice = Choice::Continue;
    _buttons.RematchButtonElement().SetActive(false);
    StartRoutine(AfterPress(&GameOverPanel::OnCountDownFinished));
}

engine::Routine GameOverPanel::AfterPress(void (GameOverPanel::*action)()) {
    co_await engine::WaitForRealSeconds(kPressSeconds);
    (this->*action)();
}

void GameOverPanel::GoHome() {
    if (_timeIsUp) {
        // The loss has been shown already, and the bar's finish must not go home a second time.
        _choice = Choice::None;
        FireHomeButtonClicked();
    } else {
        OnCountDownFinished();
    }
}

void GameOverPanel::OnCountDownFinished() {
    _timeIsUp = true;
    if (IsWin()) {
        ContinueButtonClicked().Raise(false);
        return;
    }
    // A choice made while the bar shows a lapsed offer waits for that showing to finish. Otherwise, when the bar has
    // nothing to play it finishes inside this call, and the panel may be closed on return.
    if (!_levelBarElement->IsAnimating()) {
        _levelBarElement->PlayLevelBarAnimation(
            LevelBarElement::kLoss,
            GameController::Instance()->GetRequiredWinCountForLevel(_params->PlayerCurrentLevel),
            /*forceDisableAnimation=*/!HasWinAtStake());
    }
    _levelBarElement->ResetFillImage();
    RematchOptionsExpired().Raise();
}

void GameOverPanel::RematchUIHandler() {
    if (HasWinAtStake()) {
        OfferRematch(*_buttons.continueButton);
    } else {
        _buttons.nextMatchButton->SetActive(true);
    }
}

void GameOverPanel::OfferRematch(ButtonElement& decline) {
    _buttons.RematchButtonElement().SetActive(true);
    _continueTimeout = StartRoutine(ShowAfterTimeout(&decline));
}

void GameOverPanel::ShowWayOut(ButtonElement& button) {
    if (button.IsHeldHidden()) {
        button.SetActive(true);
    }
}

engine::Routine GameOverPanel::ShowAfterTimeout(engine::Ref<ButtonElement> button) {
    co_await engine::WaitForRealSeconds(kContinueTimeoutSeconds);
    button->SetActive(true);
}

void GameOverPanel::OnRematchRewardedAdFinished(RewardedVideoResult result) {
    if (result == RewardedVideoResult::Watched) {
        // The loss has been counted already, and this gives its win back.
        PlayerData::Instance().SetWinCountAtCurrentLevel(PlayerData::Instance().WinCountAtCurrentLevel() + 1);
        stats::PlayerStats::RequestSave();
        ContinueButtonClicked().Raise(true);
    }
}

void GameOverPanel::RematchTimeUpUIHandler() {
    if (HasWinAtStake()) {
        ShowWayOut(*_buttons.continueButton);
    }
}

void GameOverPanel::MultiplicationUIHandler() {
    _buttons.nextMatchButton->SetActive(true);
    _buttons.MultiplyButtonElement().SetActive(true);
}

void GameOverPanel::TripleCoinRewardedVideoWatchableStateListener(bool watchable) {
    if (watchable) {
        ads::ZanAd::RewardedVideoWatchableStateChanged().Unsubscribe(
            this, &GameOverPanel::TripleCoinRewardedVideoWatchableStateListener);
        _buttons.MultiplyButtonElement().SetActive(true);
    }
}

void GameOverPanel::OnMultiplyRewardedAdFinished(RewardedVideoResult result) {
    if (result != RewardedVideoResult::Watched) {
        return;
    }
    _buttons.MultiplyButtonElement().SetActive(false);
    const int multiplier = CoinMultiplicationCalculations();
    _rewards.UpdateRewardsNewValues(*_params, multiplier);
    CountCoinsToTotal();
    if (!_rewards.InitiallyHasConnected()) {
        _params->MatchStatistics.LeagueScore = 0;
    }
    if (GameConfig::Instance().MultiplyEarnedScore) {
        RewardMultiplied().Raise(_params->EarnedCoinAmount, _params->MatchStatistics.LeagueScore, multiplier);
    }
}

int GameOverPanel::CoinMultiplicationCalculations() {
    const int multiplier = GameConfig::Instance().RewardedCoinMultiplier;
    GameController::Instance()->AddCoin(_params->EarnedCoinAmount * static_cast<float>(multiplier - 1));
    return multiplier;
}

void GameOverPanel::OnLevelingUp() {
    _buttons.nextMatchButton->SetInteractable(false);
}

void GameOverPanel::OnLevelBarAnimationStarted() {
    const bool animate = _params->MatchStatistics.Winner() == match::Side::Away;
    // When the rematch lapses the player may be reaching for a way out that is on show already. Taking it away while
    // the bar shows the loss would swallow that press, and bring the same buttons back two seconds later.
    const bool offerLapsed = !IsWin() && HasWinAtStake() && _timeIsUp && _choice == Choice::None;
    if (offerLapsed) {
        _buttons.HideOffers(animate);
    } else {
        _buttons.HideAll(animate);
    }
}

void GameOverPanel::OnLevelBarAnimationFinished(int code) {
    if (store::PremiumShopController::IsInitialized()) {
        _premiumShopButtonContainer->SetActive(true);
    }
    _params->LevelBarAnimationFinished = true;
    ShowWayOut(*_buttons.homeButton);

    if (_params->MatchStatistics.Winner() == match::Side::Home) {
        if (CompletesLevel() && OffersCoinRush() && _levelBarCoinRushPlaceHolder) {
            _levelBarElement->GetObject().SetActive(false);
            _levelBarCoinRushPlaceHolder->GetObject().SetActive(true);
            _levelBarCoinRushPlaceHolder->Set(_params->PlayerCurrentLevel, _params->WinCountAtCurrentLevel + 1);
        }
        // After a level-up the plain panel waits for the reward's popup to close.
        if (!CompletesLevel() || GameConfig::Instance().TapTimingGameOverEnabled) {
            MultiplicationUIHandler();
        }
    } else if (_timeIsUp) {
        _buttons.continueButton->Container()->SetPosition(_continueTimeUpPosition->Position());
        RematchTimeUpUIHandler();
    }

    if (_timeIsUp && (code == LevelBarElement::kLoss || code == LevelBarElement::kSkipped)) {
        // The bar may finish more than once, and a choice counts once.
        const Choice choice = std::exchange(_choice, Choice::None);
        if (choice == Choice::Home) {
            FireHomeButtonClicked();
        } else if (choice == Choice::Continue) {
            ContinueButtonClicked().Raise(false);
        }
    }
    if (_params->EarnedCoinAmount > 0) {
        CountCoinsToTotal();
    }
}

void GameOverPanel::OnPopupOpening(const std::string& contentType) {
    if (contentType == ContentTypes::UnlockPopup) {
        _buttons.SetExitsInteractable(false);
    }
}

void GameOverPanel::OnPopupClosed(const std::string& contentType) {
    const bool isReward = contentType == ContentTypes::LootBoxPopup || contentType == ContentTypes::UnlockPopup;
    if (isReward) {
        ShowButtonsAfterReward();
    }
    if (isReward || contentType == ContentTypes::EnergyPopup) {
        _buttons.SetExitsInteractable(true);
    }
    if (contentType == ContentTypes::UnlockPopup) {
        CountCoinsToTotal();
    }
}

void GameOverPanel::ShowButtonsAfterReward() {
    if (!_levelUp) {
        _buttons.nextMatchButton->SetActive(true);
    } else if (OffersCoinRush()) {
        _buttons.coinRushButton->SetActive(true);
    } else if (GameConfig::Instance().ShowHomeButtonAfterLevelUp) {
        _buttons.homeButton->SetActive(true);
        const bool visitsMenu = PlayerData::Instance().Level() > kLastLevelWithoutMenuVisit;
        (visitsMenu ? _buttons.homeButtonAfterLevelUp : _buttons.nextMatchButton)->SetActive(true);
    }
    _buttons.MultiplyButtonElement().SetActive(true);
}

} // namespace quendrix::screens
