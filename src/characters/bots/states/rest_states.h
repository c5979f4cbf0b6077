#pragma once

#include "characters/bots/states/basic_state.h"

/// The states between the plays.
namespace quendrix::characters {

/// Looks afresh at who has the ball, for the graph to choose from.
class Idle final : public BasicState {
private:
    void OnStateEntered() override;
};

/// Leaves the character to whatever it is doing.
class Defend final : public BasicState {};

/// The scorer runs to the centre spot and slides on its knees; its team-mates follow; the others stop.
class EnjoyGoal final : public BasicState {
private:
    void StateUpdate() override;

    engine::Vec3 GetTargetDirection(const CharacterBehaviour& scorer) const;
};

} // namespace quendrix::characters
