/*
 * Declares the two panels of a run and the parameters that open them. Each parameter type names
 * its content type in its constructor, and the matching panel accepts that type alone. The run
 * builds the parameters and hands them to the navigation, which passes them to Open as a shared
 * pointer.
 */
#pragma once

#include "match/teams/team_data.h"
#include "navigation/panels/panel_view.h"

namespace quendrix::ads {
class GameRewardedButtonElement;
// A scoped enum has a fixed underlying type, so it can be passed by value from this declaration
// alone.
enum class RewardedVideoResult;
} // namespace quendrix::ads
namespace quendrix::navigation {
class ButtonElement;
}
namespace quendrix::screens {
class CurrencyBehaviour;
class RewardIncrementBehaviour;
} // namespace quendrix::screens

namespace quendrix::coinrush {

class CoinRushVsElement;

// Holds both teams by value, so the panel does not depend on the run's own copies.
struct CoinRushPanelParams : navigation::PanelParamsOf<CoinRushPanelParams> {
    CoinRushPanelParams(match::TeamData playerTeamData, match::TeamData rushedTeamData)
        : PanelParamsOf(navigation::ContentTypes::CoinRushPanel),
          PlayerTeamData(std::move(playerTeamData)),
          RushedTeamData(std::move(rushedTeamData)) {}

    match::TeamData PlayerTeamData;
    match::TeamData RushedTeamData;
};

struct CoinRushOverPanelParams : navigation::PanelParamsOf<CoinRushOverPanelParams> {
    explicit CoinRushOverPanelParams(int earnedCoinAmount)
        : PanelParamsOf(navigation::ContentTypes::CoinRushOverPanel), EarnedCoinAmount(earnedCoinAmount) {}

    // The amount the run settled on, default reward included; the panel treats it as already
    // credited.
    int EarnedCoinAmount = 0;
};

/// The screen over a run: first its intro, then the coins earned, the time left and the knock-outs. Every touch
/// steers the character.
class CoinRushPanel final : public navigation::PanelView {
public:
    void Describe(engine::Fields& fields) override;

    // Must test for the same type that Open casts to, because Open does not check again.
    bool Accepts(const navigation::ContentParams& params) const override {
        return dynamic_cast<const CoinRushPanelParams*>(&params) != nullptr;
    }
    void Open(const navigation::PanelParamsPtr& params) override;
    void Close() override;
    // Uncovers the coin and time displays that Open has hidden.
    void OnCountdownFinished();

private:
    engine::Ref<engine::Object> _earnedCoinContainer;
    engine::Ref<engine::Object> _countdownContainer;
    engine::Ref<CoinRushVsElement> _vsElement;
};

/// The result of a run: the coins, which a video can triple once, and the way home.
class CoinRushOverPanel final : public navigation::PanelView {
public:
    static engine::Event<>& HomeButtonClicked();

    void Describe(engine::Fields& fields) override;

    bool Accepts(const navigation::ContentParams& params) const override {
        return dynamic_cast<const CoinRushOverPanelParams*>(&params) != nullptr;
    }
    void Open(const navigation::PanelParamsPtr& params) override;
    void Close() override;
    void OnHomeButtonClicked();
    void OnRewardedVideoWatched(ads::RewardedVideoResult result);

private:
    engine::Ref<engine::Object> _victoryContainer;
    engine::Ref<navigation::ButtonElement> _homeButton;
    engine::Ref<navigation::ButtonElement> _continueButton;
    // This is the object that gets shown and hidden, while the rewarded button below it reports
    // how the video went.
    engine::Ref<navigation::ButtonElement> _multiplyCoinButton;
    engine::Ref<ads::GameRewardedButtonElement> _multiplyCoinRewardedButton;
    engine::Ref<screens::CurrencyBehaviour> _currencyBehaviour;
    engine::Ref<screens::RewardIncrementBehaviour> _earnedCoinBehaviour;
    // Null until the first Open, which is why the video handler checks it before paying.
    std::shared_ptr<const CoinRushOverPanelParams> _params;
};

} // namespace quendrix::coinrush
