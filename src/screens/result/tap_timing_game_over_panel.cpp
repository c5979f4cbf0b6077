/*
 * Adds a timing gauge to the result panel. On a win the marker sweeps from opening, a press on the
 * multiply button stops it, and a video that was not watched sets it going again. The payout reads
 * the multiplier from the resting marker, adds the coins and then waits for the coin count-up
 * before it goes home. Close undoes the subscriptions, so each opening starts afresh.
 */
#include "screens/result/tap_timing_game_over_panel.h"

#include "ads/buttons/rewarded_button_elements.h"
#include "engine/ui/rect_transform.h"
#include "match/game_controller.h"
#include "navigation/elements/button_element.h"
#include "player/config/game_config.h"
#include "screens/level_bar/level_bar_element.h"
#include "screens/rewards/item_unlock_behaviour.h"

namespace quendrix::screens {

void TapTimingGameOverPanel::Describe(engine::Fields& fields) {
    GameOverPanel::Describe(fields);
    fields.Required("itemUnlockBehaviour", _itemUnlockBehaviour);
    fields.Required("gauge", _horizontalMultiplyElement);
    fields.Optional("levelBarWinConditionY", _levelBarWinConditionYValue);
    fields.Optional("levelBarDefaultY", _levelBarDefaultYValue);
    fields.Required("continueButtonMultiplierPosition", _continueButtonMultiplierPosition);
    fields.Required("continueButtonLoseOrDrawPosition", _continueButtonLoseOrDrawPosition);
}

void TapTimingGameOverPanel::Open(const navigation::PanelParamsPtr& params) {
    player::GameConfig::Instance().LateInitializeDisableLootBox();
    GameOverPanel::Open(params);
    _itemUnlockBehaviour->Initialize();
    Buttons().multiplyCoinButton->OnButtonClick().Subscribe(this, &TapTimingGameOverPanel::StopGauge);

    PlaceLevelBar();
    // The button that declines an offer needs a different place when the gauge and multiply button
    // are on show.
    const auto& place = IsWin() ? _continueButtonMultiplierPosition : _continueButtonLoseOrDrawPosition;
    Buttons().homeButtonAfterLevelUp->Container()->SetPosition(place->Position());
    _horizontalMultiplyElement.Container().SetActive(IsWin());
    if (IsWin()) {
        _horizontalMultiplyElement.StartArrowMovement();
        ShowBanner(false);
    }
}

void TapTimingGameOverPanel::Close() {
    // The sweep has no end of its own and would run on behind the closed panel.
    StopGauge();
    Buttons().multiplyCoinButton->OnButtonClick().Unsubscribe(this, &TapTimingGameOverPanel::StopGauge);
    // Left before the coins had counted up, it must not go home from the next result.
    Rewards().CoinAnimationFinished().Unsubscribe(this, &TapTimingGameOverPanel::OnEarnedCoinAnimationFinished);
    GameOverPanel::Close();
    PlaceLevelBar();
    if (IsWin()) {
        _horizontalMultiplyElement.Container().SetActive(false);
        Buttons().homeButtonAfterLevelUp->Container()->SetPosition(_continueButtonLoseOrDrawPosition->Position());
    }
}

void TapTimingGameOverPanel::PlaceLevelBar() {
    engine::RectTransform& levelBar = engine::RectTransform::Of(LevelBar().GetObject());
    levelBar.SetAnchoredPosition(
        {levelBar.AnchoredPosition().x, IsWin() ? _levelBarWinConditionYValue : _levelBarDefaultYValue});
}

// With a win at stake, the button that turns the rematch down is homeButtonAfterLevelUp, whose
// click acts as continue. Otherwise there is nothing to offer and continue shows at once.
void TapTimingGameOverPanel::RematchUIHandler() {
    if (HasWinAtStake()) {
        OfferRematch(*Buttons().homeButtonAfterLevelUp);
    } else {
        Buttons().continueButton->SetActive(true);
    }
}

void TapTimingGameOverPanel::RematchTimeUpUIHandler() {
    // A refusal of the rematch that is on show stands where continue would go, and leads on as it does.
    if (Buttons().homeButtonAfterLevelUp->IsHeldHidden()) {
        ShowWayOut(*Buttons().continueButton);
    }
}

void TapTimingGameOverPanel::MultiplicationUIHandler() {
    Buttons().homeButtonAfterLevelUp->SetActive(true);
    Buttons().MultiplyButtonElement().SetActive(true);
}

// On a win the banner stays away, as Open left it.
void TapTimingGameOverPanel::AllPopupsClosed() {
    if (!IsWin()) {
        ShowBanner(true);
    }
}

void TapTimingGameOverPanel::OnMultiplyRewardedAdFinished(ads::RewardedVideoResult result) {
    GameOverPanel::OnMultiplyRewardedAdFinished(result);
    // The press stopped the marker, so without this the player would try again on a still gauge.
    // The sweep begins at the starting position, not where it stopped.
    if (result != ads::RewardedVideoResult::Watched) {
        _horizontalMultiplyElement.StartArrowMovement();
    }
}

int TapTimingGameOverPanel::CoinMultiplicationCalculations() {
    // With 50 coins earned and a multiplier of 3, this adds 150 to the 50 already paid, 200 in
    // all. A marker outside all areas gives 0 and adds nothing, but the way home is still set up.
    const int multiplier = _horizontalMultiplyElement.GetCurrentAreaFromList().RewardMultiplier;
    // Unlike the plain panel's, this comes on top of the coins that the match has paid.
    match::GameController::Instance()->AddCoin(Result().EarnedCoinAmount * static_cast<float>(multiplier));
    Rewards().CoinAnimationFinished().Subscribe(this, &TapTimingGameOverPanel::OnEarnedCoinAnimationFinished);
    return multiplier;
}

void TapTimingGameOverPanel::OnEarnedCoinAnimationFinished() {
    // Works once for each payout: a later count-up must not go home again.
    Rewards().CoinAnimationFinished().Unsubscribe(this, &TapTimingGameOverPanel::OnEarnedCoinAnimationFinished);
    OnHomeButtonClicked();
}

} // namespace quendrix::screens
