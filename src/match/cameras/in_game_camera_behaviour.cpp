/*
 * Passes the follow target, look target and on/off state straight through to the virtual camera,
 * so this component keeps no copy of them; only the ball is held here. Creation sets the height
 * and field of view from the configuration, and while the ball camera is in use each physics step
 * then steers the whole follow offset.
 */
#include "match/cameras/in_game_camera_behaviour.h"

#include "engine/camera/virtual_camera.h"
#include "player/config/game_config.h"

namespace quendrix::match {
namespace {

/// The share of its way that the ball camera goes in one physics step.
constexpr float kSwing = 0.05F;

} // namespace

void InGameCameraBehaviour::Describe(engine::Fields& fields) {
    fields.Required("inGameVCam", _inGameVCam);
    fields.Optional("distance", _distance);
    fields.Optional("yOffset", _yOffset);
}

CameraTarget InGameCameraBehaviour::PrimaryTarget() const {
    return {0, _inGameVCam->Follow()};
}

void InGameCameraBehaviour::SetPrimaryTarget(const CameraTarget& target) {
    _inGameVCam->SetFollow(target.transform);
}

engine::Object* InGameCameraBehaviour::LookTarget() const {
    return _inGameVCam->LookAt().Get();
}

void InGameCameraBehaviour::SetLookTarget(engine::Object* target) {
    _inGameVCam->SetLookAt(target);
}

bool InGameCameraBehaviour::Enabled() const {
    return _inGameVCam->IsEnabled();
}

void InGameCameraBehaviour::SetCameraEnabled(bool enabled) {
    _inGameVCam->SetEnabled(enabled);
}

void InGameCameraBehaviour::Configure() {
    const auto& config = player::GameConfig::Instance();
    // Only y is replaced; the offset's x and z stay as they were.
    _inGameVCam->SetFollowOffset(engine::WithY(_inGameVCam->FollowOffset(), config.InGameVCamFollowOffset));
    _inGameVCam->SetFieldOfView(config.InGameVCamFov);
}

void InGameCameraBehaviour::OnFixedUpdate() {
    const auto& followed = _inGameVCam->Follow();
    if (!player::GameConfig::Instance().UseBallCam || !followed || !_inGameVCam->LookAt() || !_ballTransform) {
        return;
    }
    const engine::Vec3 toBall = engine::Normalized(_ballTransform->Position() - followed->Position());
    // With the defaults and a ball due +z at the same height, toBall is (0, 0, 1) and the wanted
    // offset (0, 18, -14).
    const engine::Vec3 wanted = engine::WithY(-toBall * _distance, _yOffset);
    // A twentieth of the remaining way: a gap of 10 becomes 9.5, then 9.025.
    _inGameVCam->SetFollowOffset(engine::Lerp(_inGameVCam->FollowOffset(), wanted, kSwing));
}

} // namespace quendrix::match
