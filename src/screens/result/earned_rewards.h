#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quendrix::engine {
class Label;
}

namespace quendrix::screens {

struct GameOverPanelParams;
class RewardIncrementBehaviour;

/// The part of a result panel that shows the coins and league points of the match, with arrows to what a video would
/// multiply. Points earned offline are not shown, and not multiplied.
class EarnedRewards {
public:
    void Describe(engine::Fields& fields);

    void Show(const GameOverPanelParams& result);
    void ShowConnection(bool online) const { _noWifiIcon->SetActive(!online); }
    /// Counts up to the multiplied amounts.
    void UpdateRewardsNewValues(const GameOverPanelParams& result, int multiplier) const;
    void Hide() const;

    /// When it was last shown.
    bool InitiallyHasConnected() const { return _initiallyHasConnected; }
    /// The coins have counted up.
    engine::Event<>& CoinAnimationFinished() const;

private:
    void ShowLeaguePoints(int leagueScore) const;

    engine::Ref<engine::Object> _rewardText;
    engine::Ref<engine::Object> _earnedCoinContainer;
    engine::Ref<RewardIncrementBehaviour> _earnedCoinBehaviour;
    engine::Ref<engine::Object> _victoryRewardPointContainer;
    engine::Ref<RewardIncrementBehaviour> _earnedLeaguePointBehaviour;
    engine::Ref<engine::Label> _victoryPointText;
    engine::Ref<engine::Object> _noWifiIcon;
    engine::Ref<engine::Object> _earnedCoinArrowWithLeague;
    engine::Ref<engine::Object> _earnedLeaguePointArrow;
    std::vector<engine::Ref<engine::Object>> _earnedCoinArrowsLeagueless;
    bool _initiallyHasConnected = false;
};

} // namespace quendrix::screens
