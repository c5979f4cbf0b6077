/*
 * Fills the reward part of a result panel when it opens, counts the amounts up after a multiplier
 * video, and stops the counters when the panel closes. Show has to come first: it records whether
 * there was a connection at that moment, and both the league points and the later count-up go by
 * that record.
 */
#include "screens/result/earned_rewards.h"

#include "engine/ui/label.h"
#include "foundation/network/internet_connection_controller.h"
#include "match/game_controller.h"
#include "player/config/game_config.h"
#include "screens/currency/reward_increment_behaviour.h"
#include "screens/result/game_over_panel_params.h"

namespace quendrix::screens {

using foundation::InternetConnectionController;
using match::GameController;
using match::MatchResultType;
using player::GameConfig;

void EarnedRewards::Describe(engine::Fields& fields) {
    fields.Required("rewardText", _rewardText);
    fields.Required("coinContainer", _earnedCoinContainer);
    fields.Required("coinCounter", _earnedCoinBehaviour);
    fields.Required("pointContainer", _victoryRewardPointContainer);
    fields.Required("pointCounter", _earnedLeaguePointBehaviour);
    fields.Required("pointText", _victoryPointText);
    fields.Required("noWifiIcon", _noWifiIcon);
    fields.Required("coinArrowWithLeague", _earnedCoinArrowWithLeague);
    fields.Required("pointArrow", _earnedLeaguePointArrow);
    fields.Required("coinArrowsLeagueless", _earnedCoinArrowsLeagueless);
}

void EarnedRewards::Show(const GameOverPanelParams& result) {
    // Stored before the rest, since ShowLeaguePoints reads it to choose between the number and
    // "_". A connection that comes or goes later changes the icon, but not this value.
    _initiallyHasConnected = InternetConnectionController::HasConnection();
    ShowConnection(_initiallyHasConnected);

    const MatchResultType outcome = result.MatchStatistics.MatchResult;
    const bool inLeague = GameController::LeaderboardEnabled();
    _rewardText->SetActive(outcome == MatchResultType::Win || (outcome == MatchResultType::Draw && inLeague));
    _earnedCoinContainer->SetActive(outcome == MatchResultType::Win);
    // Drops the fraction, so 12.75 is set as 12.
    _earnedCoinBehaviour->SetEarnedCoin(std::trunc(result.EarnedCoinAmount));
    ShowLeaguePoints(inLeague ? result.MatchStatistics.LeagueScore : 0);
}

// A score of 0, which Show also passes outside the league, hides the points and turns on the
// leagueless arrows. A score of -2 counts as earned and is shown, but its own arrow stays off, as
// that needs a score above 0.
void EarnedRewards::ShowLeaguePoints(int leagueScore) const {
    const bool earned = leagueScore != 0;
    _victoryRewardPointContainer->SetActive(earned);
    _victoryPointText->SetText(_initiallyHasConnected ? std::to_string(leagueScore) : "_");
    _earnedLeaguePointArrow->SetActive(leagueScore > 0 && _initiallyHasConnected &&
                                       GameConfig::Instance().MultiplyEarnedScore);
    _earnedCoinArrowWithLeague->SetActive(earned);
    for (const auto& arrow : _earnedCoinArrowsLeagueless) {
        arrow->SetActive(!earned);
    }
}

// With 12 coins and a multiplier of 3, the coin counter goes from 12 to 36 whatever the
// connection. The points follow only if there was a connection at Show and there is one now.
void EarnedRewards::UpdateRewardsNewValues(const GameOverPanelParams& result, int multiplier) const {
    const auto count = [multiplier](RewardIncrementBehaviour& counter, float earned) {
        counter.UpdateCurrency(earned, earned * static_cast<float>(multiplier));
    };
    count(*_earnedCoinBehaviour, result.EarnedCoinAmount);
    if (GameController::LeaderboardEnabled() && GameConfig::Instance().MultiplyEarnedScore && _initiallyHasConnected &&
        InternetConnectionController::HasConnection()) {
        count(*_earnedLeaguePointBehaviour, static_cast<float>(result.MatchStatistics.LeagueScore));
    }
}

// Clearing the animations keeps a count-up that is still running from outliving the opening.
void EarnedRewards::Hide() const {
    _victoryRewardPointContainer->SetActive(false);
    _earnedCoinBehaviour->Counter().ClearAllAnimations();
    _earnedLeaguePointBehaviour->Counter().ClearAllAnimations();
}

engine::Event<>& EarnedRewards::CoinAnimationFinished() const {
    return _earnedCoinBehaviour->Counter().AnimationFinished();
}

} // namespace quendrix::screens
