#pragma once

#include <vector>

#include "navigation/panels/panel_view.h"
#include "screens/currency/currency_behaviour.h"
#include "screens/result/earned_rewards.h"
#include "screens/result/game_over_panel_params.h"
#include "screens/result/result_buttons.h"

namespace quendrix::engine {
class LayoutGroup;
}

namespace quendrix::coinrush {
class CoinRushLevelBarPlaceHolderElement;
}

namespace quendrix::screens {

class ArrowBehaviour;
class GoalerInfoElement;
class LevelBarElement;

/// The result of a match, what it earned, and the ways on. The level bar sets the pace: the buttons are away while it
/// plays, and a choice made after a loss takes effect once it has shown what the loss cost.
class GameOverPanel : public navigation::PanelView, public IHasCurrencyElement {
public:
    static engine::Event<>& HomeButtonClicked();
    static engine::Event<>& CoinRushButtonClicked();
    /// True for a rematch, earned with a video; false for the next match.
    static engine::Event<bool>& ContinueButtonClicked();
    /// A loss or a draw stands: its rematch has lapsed or was turned down, or the application quits.
    static engine::Event<>& RematchOptionsExpired();
    /// A video multiplied the reward. Carries the coins and the league points as they were earned, and the multiplier.
    static engine::Event<float, int, int>& RewardMultiplied();

    void Describe(engine::Fields& fields) override;
    bool Accepts(const navigation::ContentParams& params) const override {
        return dynamic_cast<const GameOverPanelParams*>(&params) != nullptr;
    }
    void Open(const navigation::PanelParamsPtr& params) override;
    void Close() override;
    DynamicCurrencyBehaviour& CurrencyElement() const override { return *_currencyContainer; }

    /// Of the match that it was last opened for.
    const match::MatchStatistics& MatchResultsStats() const { return _params->MatchStatistics; }

    void OnHomeButtonClicked();
    void OnContinueButtonClicked();
    void OnCoinRushButtonClicked() { CoinRushButtonClicked().Raise(); }
    static void FireHomeButtonClicked() { HomeButtonClicked().Raise(); }
    /// Subscribed to the adverts' watchable state, it offers the multiplier as soon as there is a video.
    void TripleCoinRewardedVideoWatchableStateListener(bool watchable);

protected:
    /// The buttons of a loss or a draw, at first and when there is no rematch to be had; and those of a win.
    virtual void RematchUIHandler();
    virtual void RematchTimeUpUIHandler();
    virtual void MultiplicationUIHandler();
    virtual void AllPopupsClosed();
    virtual void OnHomeAfterLevelUpClicked() { OnHomeButtonClicked(); }
    virtual void OnMultiplyRewardedAdFinished(ads::RewardedVideoResult result);
    /// Pays for a watched video, and gives the multiplier.
    virtual int CoinMultiplicationCalculations();

    /// Shows the rematch, and a little later the button that turns it down.
    void OfferRematch(navigation::ButtonElement& decline);
    /// Unless it is on show already: showing it again would play its entrance anew, and drop a press meanwhile.
    static void ShowWayOut(navigation::ButtonElement& button);
    static void ShowBanner(bool visible);

    const GameOverPanelParams& Result() const { return *_params; }
    bool IsWin() const { return _params->MatchStatistics.MatchResult == match::MatchResultType::Win; }
    bool HasWinAtStake() const { return _params->WinCountAtCurrentLevel > 0; }
    const ResultButtons& Buttons() const { return _buttons; }
    const EarnedRewards& Rewards() const { return _rewards; }
    LevelBarElement& LevelBar() const { return *_levelBarElement; }

private:
    enum class Choice { None, Home, Continue };

    void OnLoaded() override;
    void OnApplicationQuit() override;

    void SetInitialValues();
    /// Subscribes to what it follows while it is open, or takes that back.
    void Listen(bool listen);
    void SetLevelBarValues();
    void ShowResult();
    void ShowCoins();
    void CountCoinsToTotal();
    bool CompletesLevel() const;

    engine::Routine AfterPress(void (GameOverPanel::*action)());
    engine::Routine ShowAfterTimeout(engine::Ref<navigation::ButtonElement> button);
    void GoHome();
    void OnCountDownFinished();
    void OnRematchRewardedAdFinished(ads::RewardedVideoResult result);
    void OnLevelingUp();
    void OnLevelBarAnimationStarted();
    void OnLevelBarAnimationFinished(int code);
    void OnInternetStatusChanged(bool online) { _rewards.ShowConnection(online); }
    void OnPopupOpening(const std::string& contentType);
    void OnPopupClosed(const std::string& contentType);
    void ShowButtonsAfterReward();

    ResultButtons _buttons;
    EarnedRewards _rewards;
    engine::Ref<engine::Object> _premiumShopButtonContainer;
    engine::Ref<DynamicCurrencyBehaviour> _currencyContainer;
    engine::Ref<engine::Object> _energyContainer;
    engine::Ref<engine::Object> _winObject;
    engine::Ref<engine::Object> _drawObject;
    engine::Ref<engine::Object> _loseObjects;
    /// What pops in. It is authored at scale 0.
    std::vector<engine::Ref<engine::Object>> _resultRectTransforms;
    engine::Ref<LevelBarElement> _levelBarElement;
    /// Stands in for the bar when the win that completes a level offers a CoinRush run.
    engine::Ref<coinrush::CoinRushLevelBarPlaceHolderElement> _levelBarCoinRushPlaceHolder;
    std::vector<engine::Ref<ArrowBehaviour>> _arrowBehaviours;
    engine::Ref<engine::Object> _continueDefaultPosition;
    engine::Ref<engine::Object> _continueTimeUpPosition;
    engine::Ref<engine::LayoutGroup> _bottomGroupVerticalLayoutGroup;
    std::vector<engine::Ref<GoalerInfoElement>> _goalers;

    std::shared_ptr<GameOverPanelParams> _params;
    bool _levelUp = false;
    /// The rematch is over, or there never was one.
    bool _timeIsUp = false;
    Choice _choice = Choice::None;
    engine::RoutineHandle _continueTimeout;
};

} // namespace quendrix::screens
