/*
 * Opens and closes the two panels of a run. The first shows the intro and uncovers its coin and
 * time displays once the countdown has finished. The second shows the earned coins, lets a watched
 * video multiply them and raises one shared event for leaving. Each subscribes in Open and
 * unsubscribes in Close, so the two calls must stay paired.
 */
#include "coinrush/screens/coin_rush_panels.h"

#include "ads/ad_types.h"
#include "ads/buttons/rewarded_button_elements.h"
#include "ads/zan_ad_controller.h"
#include "coinrush/screens/coin_rush_vs_element.h"
#include "match/game_controller.h"
#include "match/lineup/match_lineup_animation_behaviour.h"
#include "navigation/elements/button_element.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "screens/currency/currency_behaviour.h"
#include "screens/currency/reward_increment_behaviour.h"

namespace quendrix::coinrush {
namespace {

struct Events {
    engine::Event<> homeButtonClicked;
};

} // namespace

void CoinRushPanel::Describe(engine::Fields& fields) {
    PanelView::Describe(fields);
    fields.Required("earnedCoinContainer", _earnedCoinContainer);
    fields.Required("countdownContainer", _countdownContainer);
    fields.Required("vsElement", _vsElement);
}

void CoinRushPanel::Open(const navigation::PanelParamsPtr& params) {
    // The banner stays away during the intro; the run turns it on again in StartMatch.
    ads::ZanAdController::Instance()->ToggleBannerVisibility(false);
    PanelView::Open(params);
    // Hidden at every opening, because the panel may still show them from an earlier run.
    _earnedCoinContainer->SetActive(false);
    _countdownContainer->SetActive(false);
    // A cast to a reference throws on any other parameter type, so only parameters that Accepts()
    // approves may get here.
    const auto& teams = dynamic_cast<const CoinRushPanelParams&>(*params);
    _vsElement->SetTeamInfos(teams.PlayerTeamData, teams.RushedTeamData);
    match::MatchLineupAnimationBehaviour::CountdownFinished().Subscribe(this, &CoinRushPanel::OnCountdownFinished);
}

void CoinRushPanel::OnCountdownFinished() {
    _earnedCoinContainer->SetActive(true);
    _countdownContainer->SetActive(true);
}

void CoinRushPanel::Close() {
    PanelView::Close();
    // Needed whether or not the countdown has finished, since the handler does not unsubscribe
    // itself.
    match::MatchLineupAnimationBehaviour::CountdownFinished().Unsubscribe(this, &CoinRushPanel::OnCountdownFinished);
    OnClosed();
}

engine::Event<>& CoinRushOverPanel::HomeButtonClicked() {
    return engine::State<Events>().homeButtonClicked;
}

void CoinRushOverPanel::Describe(engine::Fields& fields) {
    PanelView::Describe(fields);
    fields.Required("victoryContainer", _victoryContainer);
    fields.Required("homeButton", _homeButton);
    fields.Required("continueButton", _continueButton);
    fields.Required("multiplyCoinButton", _multiplyCoinButton);
    fields.Required("multiplyCoinRewardedButton", _multiplyCoinRewardedButton);
    fields.Required("currencyBehaviour", _currencyBehaviour);
    fields.Required("earnedCoinBehaviour", _earnedCoinBehaviour);
}

void CoinRushOverPanel::Open(const navigation::PanelParamsPtr& params) {
    // A video watched at an earlier opening has hidden the button, so it is shown again here.
    _multiplyCoinButton->SetActive(true);
    _multiplyCoinRewardedButton->VideoFinished().Subscribe(this, &CoinRushOverPanel::OnRewardedVideoWatched);
    _victoryContainer->SetActive(true);
    _homeButton->Clicked().Subscribe(this, &CoinRushOverPanel::OnHomeButtonClicked);
    _continueButton->Clicked().Subscribe(this, &CoinRushOverPanel::OnHomeButtonClicked);
    PanelView::Open(params);
    // Kept beyond this call because the video's result arrives later and needs the amount.
    _params = std::dynamic_pointer_cast<const CoinRushOverPanelParams>(params);
    const auto earned = static_cast<float>(_params->EarnedCoinAmount);
    _earnedCoinBehaviour->SetEarnedCoin(earned);
    // The run has credited the coins already, so the counter counts them in.
    const auto coins = static_cast<float>(player::PlayerData::Instance().CurrencyAmount());
    // With 40 earned and a balance of 500, the counter starts at 460 and runs up to 500.
    _currencyBehaviour->SetCurrency(coins - earned);
    _currencyBehaviour->UpdateCurrency(coins);
}

void CoinRushOverPanel::OnRewardedVideoWatched(ads::RewardedVideoResult result) {
    // Any result other than a fully watched video pays nothing and leaves the button in place for
    // another try.
    if (result != ads::RewardedVideoResult::Watched || !_params) {
        return;
    }
    // Hiding the button is what limits the reward to one for each opening.
    _multiplyCoinButton->SetActive(false);
    const int earned = _params->EarnedCoinAmount;
    const int multiplier = player::GameConfig::Instance().RewardedCoinMultiplier;
    // The run has already paid the amount once, so only the rest is added: 40 earned at a
    // multiplier of 3 credits 80 more, while the display climbs from 40 to 120.
    match::GameController::Instance()->AddCoin(static_cast<float>(earned * (multiplier - 1)));
    _earnedCoinBehaviour->UpdateCurrency(static_cast<float>(earned), static_cast<float>(earned * multiplier));
}

void CoinRushOverPanel::OnHomeButtonClicked() {
    // The home and continue buttons both end up here, so listeners cannot tell which one was
    // pressed.
    HomeButtonClicked().Raise();
}

void CoinRushOverPanel::Close() {
    _victoryContainer->SetActive(false);
    _multiplyCoinRewardedButton->VideoFinished().Unsubscribe(this, &CoinRushOverPanel::OnRewardedVideoWatched);
    _homeButton->Clicked().Unsubscribe(this, &CoinRushOverPanel::OnHomeButtonClicked);
    _continueButton->Clicked().Unsubscribe(this, &CoinRushOverPanel::OnHomeButtonClicked);
    PanelView::Close();
    OnClosed();
}

} // namespace quendrix::coinrush
