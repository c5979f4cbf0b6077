#pragma once

#include "engine/core/ref.h"
#include "foundation/ad_format.h"

namespace quendrix::ads {
enum class AdUserResult;
}

namespace quendrix::match {

/// Ends the win streak after a match that was not won, unless the player goes for the rematch video: leaving the
/// result panel ends it, and so does letting the rematch offer run out.
class WinStreak final : public engine::Tracked {
public:
    /// Call for every match that is set up.
    void WatchRematchOffer();
    /// Call when a match was not won. Only a player with wins at the level is offered a rematch.
    void PutAtStake(bool offersRematch);

private:
    void ResetStreakOnGameOverPanelClose();
    void ResetStreakOnContinue();
    void OnRematchOptionsExpired();
    void RewardedVideoWatchedForStreak(foundation::AdFormat format, ads::AdUserResult result);
    void ForgetPanelButtons();
};

} // namespace quendrix::match
