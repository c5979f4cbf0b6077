/*
 * Adapts a virtual camera and its target group to the common game camera interface. The group's
 * first member is the primary target and its second the secondary one; the setters write these
 * slots and the getters read them back, so no copy is kept here.
 */
#include "match/cameras/framing_camera_behaviour.h"

#include "engine/camera/target_group.h"
#include "engine/camera/virtual_camera.h"
#include "player/config/game_config.h"

namespace quendrix::match {
namespace {

constexpr float kPrimaryWeight = 0.6F;
constexpr float kSecondaryWeight = 0.4F;

// The two types order their fields differently: here the radius comes first, while a member starts
// with the target and ends with the radius. The weight is dropped.
CameraTarget TargetOf(const engine::TargetGroup::Member& member) {
    return {member.radius, member.target};
}

} // namespace

void FramingCameraBehaviour::Describe(engine::Fields& fields) {
    fields.Required("camera", _camera);
    fields.Required("targetGroup", _targetGroup);
}

CameraTarget FramingCameraBehaviour::PrimaryTarget() const {
    return TargetOf(_targetGroup->Members().at(0));
}

void FramingCameraBehaviour::SetPrimaryTarget(const CameraTarget& target) {
    // Replaces the whole member, including any weight set in the scene.
    _targetGroup->Members().at(0) = {target.transform, kPrimaryWeight, target.radius};
}

CameraTarget FramingCameraBehaviour::SecondaryTarget() const {
    return TargetOf(_targetGroup->Members().at(1));
}

void FramingCameraBehaviour::SetSecondaryTarget(const CameraTarget& target) {
    _targetGroup->Members().at(1) = {target.transform, kSecondaryWeight, target.radius};
}

bool FramingCameraBehaviour::Enabled() const {
    return _camera->IsEnabled();
}

// The two are switched together, which is why Enabled can ask the camera alone.
void FramingCameraBehaviour::SetCameraEnabled(bool enabled) {
    _targetGroup->SetEnabled(enabled);
    _camera->SetEnabled(enabled);
}

void FramingCameraBehaviour::Configure() {
    // A camera without framing settings is left as it is. The limits are copied, so a later change
    // in the configuration needs another call.
    if (engine::VirtualCamera::Framing* framing = _camera->GetFraming()) {
        framing->minDistance = player::GameConfig::Instance().FramingMinimumDistance;
        framing->maxDistance = player::GameConfig::Instance().FramingMaximumDistance;
    }
}

} // namespace quendrix::match
