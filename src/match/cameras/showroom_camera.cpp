/*
 * After the frame's updates, puts its object at a world offset from the player model; without a
 * scene controller or model it stays put.
 */
#include "match/cameras/showroom_camera.h"

#include "characters/body/player_body_behaviour.h"
#include "match/scene_controller.h"

namespace quendrix::match {

void ShowroomCamera::Describe(engine::Fields& fields) {
    fields.Required("offset", _offset);
    fields.Required("lookOffset", _lookOffset);
}

void ShowroomCamera::OnLateUpdate() {
    const SceneController* scene = SceneController::Instance();
    if (const auto* body = scene != nullptr ? scene->PlayerModel() : nullptr) {
        GetObject().SetPosition(body->GetObject().Position() + _offset);
        // The body's position cancels out, leaving the direction from camera to look point.
        GetObject().SetRotation(engine::LookRotation(_lookOffset - _offset));
    }
}

} // namespace quendrix::match
