/*
 * Opens, fills and closes the result panel, and keeps its event subscriptions in step with that.
 * Open stores the parameters, resets the state of the last opening, subscribes, fills in the
 * result and the coins, and then hands the pace to the level bar, whose start and finish events
 * decide when buttons go and come back. Nearly every step reads the stored parameters, so nothing
 * here may run before Open has set them. Close takes back the subscriptions and returns the
 * animated objects to the state the next opening starts from.
 */
#include "screens/result/game_over_panel.h"

#include "ads/buttons/rewarded_button_elements.h"
#include "ads/zan_ad_controller.h"
#include "coinrush/screens/coin_rush_elements.h"
#include "engine/ui/layout/layout_group.h"
#include "foundation/network/internet_connection_controller.h"
#include "match/game_controller.h"
#include "navigation/elements/button_element.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/energy/energy_controller.h"
#include "screens/level_bar/arrow_behaviour.h"
#include "screens/level_bar/level_bar_element.h"
#include "screens/result/result_elements.h"

namespace quendrix::screens {
namespace {

using engine::Vec3;
using match::MatchResultType;
using player::PlayerData;

constexpr float kPopInSeconds = 0.3F;
constexpr engine::Vec2 kCoinCounterSizeWithoutEnergy{0, 40};

} // namespace

void GameOverPanel::Describe(engine::Fields& fields) {
    PanelView::Describe(fields);
    fields.Required("buttons", _buttons);
    fields.Required("rewards", _rewards);
    fields.Required("premiumShopButtonContainer", _premiumShopButtonContainer);
    fields.Required("currencyContainer", _currencyContainer);
    fields.Required("energyContainer", _energyContainer);
    fields.Required("winObject", _winObject);
    fields.Required("drawObject", _drawObject);
    fields.Required("loseObjects", _loseObjects);
    fields.Required("poppingIn", _resultRectTransforms);
    fields.Required("levelBar", _levelBarElement);
    fields.Optional("levelBarArrows", _arrowBehaviours);
    // The placeholder may be absent, so each use tests it first. The arrows and goalers are lists,
    // and an empty one is simply looped over.
    fields.Optional("levelBarCoinRushPlaceHolder", _levelBarCoinRushPlaceHolder);
    fields.Required("continueDefaultPosition", _continueDefaultPosition);
    fields.Required("continueTimeUpPosition", _continueTimeUpPosition);
    fields.Required("bottomGroup", _bottomGroupVerticalLayoutGroup);
    fields.Optional("goalers", _goalers);
}

// These clicks are subscribed once on loading and stay so across openings, unlike the events in
// Listen. Continue and next match share a handler, since both turn to the next match.
void GameOverPanel::OnLoaded() {
    _buttons.homeButton->Clicked().Subscribe(this, &GameOverPanel::OnHomeButtonClicked);
    _buttons.homeButtonAfterLevelUp->Clicked().Subscribe(this, &GameOverPanel::OnHomeAfterLevelUpClicked);
    _buttons.continueButton->Clicked().Subscribe(this, &GameOverPanel::OnContinueButtonClicked);
    _buttons.nextMatchButton->Clicked().Subscribe(this, &GameOverPanel::OnContinueButtonClicked);
    _buttons.coinRushButton->Clicked().Subscribe(this, &GameOverPanel::OnCoinRushButtonClicked);
}

void GameOverPanel::Open(const navigation::PanelParamsPtr& params) {
    // Accepts admits just this type. With any other the cast gives null, and the steps below
    // dereference it.
    _params = std::dynamic_pointer_cast<GameOverPanelParams>(params);
    PanelView::Open(params);
    SetInitialValues();
    // Comes before the bar is told the result, so that a start or finish it raises at once still
    // reaches the handlers.
    Listen(true);
    _premiumShopButtonContainer->SetActive(_params->LevelBarAnimationFinished);
    SetLevelBarValues();
    _rewards.Show(*_params);
    ShowResult();
    ShowCoins();

    // A draw takes the loss code, as anything but a win does.
    const int code = IsWin() ? LevelBarElement::kGain : LevelBarElement::kLoss;
    // The finish handler sets this flag in the parameters, so opening again with the same ones
    // finds the bar already played. Its two handlers are then called by hand, in the bar's own
    // order, to bring the buttons to their final state without a second animation.
    if (_params->LevelBarAnimationFinished) {
        OnLevelBarAnimationStarted();
        OnLevelBarAnimationFinished(code);
    } else {
        _levelBarElement->ApplyResult(code);
    }
    SetIsSuccess(false);
    ShowBanner(true);
}

void GameOverPanel::Close() {
    PanelView::Close();
    if (player::GameConfig::Instance().TapTimingGameOverEnabled) {
        ShowBanner(true);
    }
    Listen(false);
    _rewards.Hide();
    // The list is emptied before its objects are destroyed, so a later Close finds nothing left to
    // destroy twice.
    for (const auto& goaler : std::exchange(_goalers, {})) {
        goaler->GetObject().Destroy();
    }
    _levelBarElement->GetObject().SetActive(false);
    if (_levelBarCoinRushPlaceHolder) {
        _levelBarCoinRushPlaceHolder->GetObject().SetActive(false);
    }
    for (const auto& object : _resultRectTransforms) {
        // A pop-in still running would go on scaling the object after the reset, so it is killed
        // first. Scale 0 is where the next pop-in starts.
        engine::KillTweens(*object);
        object->SetLocalScale(Vec3(0));
    }
    OnClosed();
}

// Undoes what the last opening left behind: a press disables the exits, and a lapsed rematch moves
// the continue button.
void GameOverPanel::SetInitialValues() {
    _levelUp = IsWin() && CompletesLevel();
    // A win has no rematch, and neither has a loss with no wins at the current level. A loss with
    // 2 wins there starts as false, and its rematch is offered.
    _timeIsUp = IsWin() || !HasWinAtStake();
    _choice = Choice::None;
    _buttons.SetExitsInteractable(true);
    _buttons.HideAll(/*animate=*/false);
    _buttons.continueButton->Container()->SetPosition(_continueDefaultPosition->Position());
}

// One list serves both directions, so an event added here is also released on closing. The
// handlers take different arguments, hence the generic lambda.
void GameOverPanel::Listen(bool listen) {
    const auto follow = [this, listen](auto& event, auto handler) {
        if (listen) {
            event.Subscribe(this, handler);
        } else {
            event.Unsubscribe(this, handler);
        }
    };
    navigation::PopupManager& popups = *navigation::Nav::Popup();
    follow(LevelBarElement::LevelBarAnimationStarted(), &GameOverPanel::OnLevelBarAnimationStarted);
    follow(LevelBarElement::LevelBarAnimationFinished(), &GameOverPanel::OnLevelBarAnimationFinished);
    follow(LevelBarElement::LevelingUp(), &GameOverPanel::OnLevelingUp);
    follow(foundation::InternetConnectionController::StatusChanged(), &GameOverPanel::OnInternetStatusChanged);
    follow(_buttons.rematchButton->VideoFinished(), &GameOverPanel::OnRematchRewardedAdFinished);
    follow(_buttons.multiplyCoinButton->VideoFinished(), &GameOverPanel::OnMultiplyRewardedAdFinished);
    follow(ads::RewardedButtonWithFillElement::CountDownFinished(), &GameOverPanel::OnCountDownFinished);
    follow(popups.Opening(), &GameOverPanel::OnPopupOpening);
    follow(popups.Closed(), &GameOverPanel::OnPopupClosed);
    follow(popups.AllPopupsClosed(), &GameOverPanel::AllPopupsClosed);
    follow(match::GameBaseController::ApplicationQuit(), &GameOverPanel::OnApplicationQuit);
}

void GameOverPanel::SetLevelBarValues() {
    _levelBarElement->GetObject().SetActive(true);
    if (_levelBarCoinRushPlaceHolder) {
        _levelBarCoinRushPlaceHolder->GetObject().SetActive(false);
    }
    // Before the bar has played it must start from the level and wins as they were before the
    // match. Afterwards the player's data already holds the outcome.
    if (_params->LevelBarAnimationFinished) {
        _levelBarElement->SetValues(PlayerData::Instance().Level(), PlayerData::Instance().WinCountAtCurrentLevel());
    } else {
        _levelBarElement->SetValues(_params->PlayerCurrentLevel, _params->WinCountAtCurrentLevel);
    }
    for (const auto& arrow : _arrowBehaviours) {
        arrow->Snap();
    }
}

void GameOverPanel::ShowResult() {
    const MatchResultType result = _params->MatchStatistics.MatchResult;
    _winObject->SetActive(result == MatchResultType::Win);
    _drawObject->SetActive(result == MatchResultType::Draw);
    _loseObjects->SetActive(result == MatchResultType::Lose);
    _bottomGroupVerticalLayoutGroup->SetAlignment(IsWin() ? engine::Alignment::Bottom : engine::Alignment::Top);
    // Draws come here too. The buttons of a win wait for the bar to finish.
    if (!IsWin()) {
        RematchUIHandler();
    }
    for (const auto& object : _resultRectTransforms) {
        engine::TweenScale(*object, Vec3(1), kPopInSeconds);
    }
}

// With a balance of 150, of which the match paid 30 and the bonus 20, the counter is set to 100
// and counts up to 120. CountCoinsToTotal later takes it to 150.
void GameOverPanel::ShowCoins() {
    if (!progression::EnergyController::Instance()->EnergyEnabled()) {
        _energyContainer->SetActive(false);
        engine::RectTransform::Of(_currencyContainer->GetObject()).SetSizeDelta(kCoinCounterSizeWithoutEnergy);
    }
    // Everything is paid already. The bonus is counted now, and the match's coins after the level bar.
    const float beforeMatch = PlayerData::Instance().CurrencyAmount() - _params->EarnedCoinAmount;
    _currencyContainer->SetCurrency(beforeMatch - static_cast<float>(_params->BonusCoinAmount));
    _currencyContainer->UpdateCurrency(beforeMatch);
}

// Reads the balance at the time of the call, so whatever is to be shown must be credited first, as
// the video's extra coins are.
void GameOverPanel::CountCoinsToTotal() {
    _currencyContainer->UpdateCurrency(PlayerData::Instance().CurrencyAmount());
}

// The stored win count is from before the match, so 2 wins of a required 3 complete the level with
// this one. The result itself is not checked: a loss at 2 wins also gives true, and callers have
// to make sure of the win.
bool GameOverPanel::CompletesLevel() const {
    return _params->WinCountAtCurrentLevel + 1 ==
           match::GameController::Instance()->GetRequiredWinCountForLevel(_params->PlayerCurrentLevel);
}

void GameOverPanel::ShowBanner(bool visible) {
    ads::ZanAdController::Instance()->ToggleBannerVisibility(visible);
}

void GameOverPanel::AllPopupsClosed() {
    ShowBanner(true);
}

void GameOverPanel::OnApplicationQuit() {
    // Normally OnCountDownFinished raises this, but a quit may come before the countdown ends.
    if (!IsWin()) {
        RematchOptionsExpired().Raise();
    }
}

} // namespace quendrix::screens
