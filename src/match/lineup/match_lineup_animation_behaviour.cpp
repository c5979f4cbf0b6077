/*
 * Keeps the lineup's events in shared engine state instead of in a component, so listeners can
 * subscribe through the static accessors before a lineup view exists, and whichever view raises an
 * event reaches the same list.
 */
#include "match/lineup/match_lineup_animation_behaviour.h"

#include "engine/core/state.h"

namespace quendrix::match {
namespace {

struct LineupEvents {
    engine::Event<const TeamData&, const TeamData&> versusAnimCompleted;
    engine::Event<int> countdownIterated;
    engine::Event<> countdownFinished;
};

} // namespace

engine::Event<const TeamData&, const TeamData&>& MatchLineupAnimationBehaviour::VersusAnimCompleted() {
    return engine::State<LineupEvents>().versusAnimCompleted;
}

engine::Event<int>& MatchLineupAnimationBehaviour::CountdownIterated() {
    return engine::State<LineupEvents>().countdownIterated;
}

engine::Event<>& MatchLineupAnimationBehaviour::CountdownFinished() {
    return engine::State<LineupEvents>().countdownFinished;
}

} // namespace quendrix::match
