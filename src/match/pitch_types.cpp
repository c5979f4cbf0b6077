/*
 * Registers the component types that make up the pitch with the engine's type table, so that a
 * caller needs only the one function and none of the component headers.
 */
#include "match/pitch_types.h"

#include "engine/scene/component_types.h"
#include "match/ball/ball_behaviour.h"
#include "match/ball/ball_handling_behaviour.h"
#include "match/ball/ball_trail_behaviour.h"
#include "match/cameras/camera_controller.h"
#include "match/cameras/framing_camera_behaviour.h"
#include "match/cameras/in_game_camera_behaviour.h"
#include "match/contact/collision_resolve_behaviour.h"
#include "match/contact/relays.h"
#include "match/field/crowd_behaviour.h"
#include "match/field/game_field_behaviour.h"
#include "match/field/goal_back_collider_behaviour.h"
#include "match/field/goal_net_behaviour.h"
#include "match/input/drag_handler.h"
#include "match/trail/compute_trail.h"

namespace quendrix::match {

// The four calls only group related types; together they add sixteen. A further pitch component
// has to be named in one of these lists and its header included above.
void AddPitchTypes(engine::ComponentTypes& types) {
    types.Add<CrowdBehaviour, GameFieldBehaviour, GoalBackColliderBehaviour, GoalNetBehaviour>();
    types.Add<BallBehaviour, BallHandlingBehaviour, BallTrailBehaviour, ComputeTrail>();
    types.Add<ColliderBehaviour, CollisionResolveBehaviour, MaskedTriggerBehaviour, TriggerBehaviour>();
    types.Add<CameraController, FramingCameraBehaviour, InGameCameraBehaviour, DragHandler>();
}

} // namespace quendrix::match
