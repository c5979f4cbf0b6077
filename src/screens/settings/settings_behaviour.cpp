/*
 * Copies values from the game configuration to the running scene: scales for the field, its
 * players and the ball, and lens and offset for the in-game camera. Scales are kept in members, so
 * the getters show the last reading; camera values are read afresh on each call.
 */
#include "screens/settings/settings_behaviour.h"

#include "characters/character_behaviour.h"
#include "engine/camera/virtual_camera.h"
#include "match/ball/ball_behaviour.h"
#include "match/cameras/camera_controller.h"
#include "match/cameras/in_game_camera_behaviour.h"
#include "match/field/game_field_behaviour.h"
#include "match/scene_controller.h"
#include "player/config/game_config.h"

namespace quendrix::screens {

void SettingsBehaviour::UpdateScale() {
    ReadScales();
    // Needs a current field, as the result is dereferenced at once. Player slots and the ball may
    // be empty.
    match::GameFieldBehaviour& field = *match::SceneController::Instance()->CurrentGameField();
    field.SetScale(engine::Vec3(_fieldScale));
    for (const auto& character : field.Players()) {
        if (character) {
            character->GetObject().SetLocalScale(engine::Vec3(_playerScale));
        }
    }
    if (match::BallBehaviour* ball = field.Ball()) {
        ball->GetObject().SetLocalScale(engine::Vec3(_ballScale));
    }
}

void SettingsBehaviour::UpdateCameraSettings() const {
    const auto& config = player::GameConfig::Instance();
    engine::VirtualCamera& camera = match::CameraController::Instance()->NormalIngameCamera().InGameVCam();
    camera.SetFieldOfView(config.InGameVCamFov);
    // Replaces only the height of the offset; x and z stay as the camera has them.
    camera.SetFollowOffset(engine::WithY(camera.FollowOffset(), config.InGameVCamFollowOffset));
}

void SettingsBehaviour::ReadScales() {
    const auto& config = player::GameConfig::Instance();
    _playerScale = config.PlayerScale;
    _fieldScale = config.FieldScale;
    _ballScale = config.BallScale;
}

} // namespace quendrix::screens
