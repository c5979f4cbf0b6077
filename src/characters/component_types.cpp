/*
 * Registers the character, indicator and body components with the engine's type registry, and
 * leaves the bots' types to their own function.
 */
#include "characters/component_types.h"

#include "characters/body/animation_behaviour.h"
#include "characters/body/animation_test_behaviour.h"
#include "characters/body/complexion.h"
#include "characters/body/joint_utils.h"
#include "characters/body/player_body_behaviour.h"
#include "characters/body/player_trigger_behaviour.h"
#include "characters/body/ragdoll_helper.h"
#include "characters/bot_types.h"
#include "characters/indicator/player_bottom_view.h"
#include "engine/scene/component_types.h"

namespace quendrix::characters {

// A component class added to these folders has to join one of the lists below, as nothing here
// finds types by itself.
void AddComponentTypes(engine::ComponentTypes& types) {
    types.Add<CharacterBehaviour, PlayerBottomView>();
    types.Add<AnimationBehaviour, AnimationTestBehaviour, Complexion, JointUtils, PlayerBodyBehaviour,
              PlayerTriggerBehaviour, RagdollHelper>();
    AddBotTypes(types);
}

} // namespace quendrix::characters
