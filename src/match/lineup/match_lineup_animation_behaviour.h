#pragma once

#include "engine/scene/component.h"

namespace quendrix::match {

struct TeamData;

/// A view that leads into play. Whoever sets play up listens to these events, and need not know the view.
class MatchLineupAnimationBehaviour : public engine::Component {
public:
    /// The cards cover the screen and the sides are settled: home, then away.
    static engine::Event<const TeamData&, const TeamData&>& VersusAnimCompleted();
    /// A second of the countdown has begun. Carries the seconds that follow it.
    static engine::Event<int>& CountdownIterated();
    /// The cards have left the screen, and play may start.
    static engine::Event<>& CountdownFinished();

protected:
    static void RaiseVersusAnimCompleted(const TeamData& home, const TeamData& away) {
        VersusAnimCompleted().Raise(home, away);
    }
    static void RaiseCountdownIterated(int remainingTime) { CountdownIterated().Raise(remainingTime); }
    static void RaiseCountdownFinished() { CountdownFinished().Raise(); }
};

} // namespace quendrix::match
