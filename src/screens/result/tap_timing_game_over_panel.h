#pragma once

#include "screens/result/game_over_panel.h"
#include "screens/result/horizontal_multiply_element.h"

namespace quendrix::screens {

class ItemUnlockBehaviour;

/// The result panel whose multiplier is a test of timing: the video pays for where the gauge stood at the press, and
/// the panel then goes home by itself. Once it has opened, there are no more lootboxes in this run of the game.
class TapTimingGameOverPanel final : public GameOverPanel {
public:
    void Describe(engine::Fields& fields) override;
    void Open(const navigation::PanelParamsPtr& params) override;
    void Close() override;

private:
    void RematchUIHandler() override;
    void RematchTimeUpUIHandler() override;
    void MultiplicationUIHandler() override;
    void AllPopupsClosed() override;
    /// Here that button turns an offer down.
    void OnHomeAfterLevelUpClicked() override { OnContinueButtonClicked(); }
    void OnMultiplyRewardedAdFinished(ads::RewardedVideoResult result) override;
    int CoinMultiplicationCalculations() override;

    void StopGauge() { _horizontalMultiplyElement.Stop(); }
    /// Higher on a win, to leave room for the gauge.
    void PlaceLevelBar();
    void OnEarnedCoinAnimationFinished();

    engine::Ref<ItemUnlockBehaviour> _itemUnlockBehaviour;
    HorizontalMultiplyElement _horizontalMultiplyElement;
    /// On a win the level bar moves up, to make room for the gauge.
    float _levelBarWinConditionYValue = 790;
    float _levelBarDefaultYValue = 145.8F;
    engine::Ref<engine::Object> _continueButtonMultiplierPosition;
    engine::Ref<engine::Object> _continueButtonLoseOrDrawPosition;
};

} // namespace quendrix::screens
