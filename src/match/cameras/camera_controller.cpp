/*
 * Chooses what the player sees by switching virtual cameras on and off, not by moving one camera.
 * The in-game camera comes from one of two sets, picked by the configuration at each call and by
 * an index that both sets share. InitializeCamModes brings both sets into a known state and shows
 * the menu; after that the ChangeTo methods switch just the cameras that matter for their view and
 * leave the rest to priority.
 */
#include "match/cameras/camera_controller.h"

#include "characters/character_behaviour.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "match/ball/ball_behaviour.h"
#include "match/cameras/framing_camera_behaviour.h"
#include "match/cameras/in_game_camera_behaviour.h"
#include "match/game_controller.h"
#include "player/config/game_config.h"
#include "player/records/item_data.h"

namespace quendrix::match {
namespace {

// Read afresh at each call, so the answer can change during a session. The objects of the other
// set are inactive until InitializeCamModes runs again.
bool IsFraming() {
    return player::GameConfig::Instance().FramingCameraEnabled;
}

// A null target clears both the follow and the look-at target, and the camera is switched on all
// the same.
void Watch(engine::VirtualCamera& camera, engine::Object* target) {
    camera.SetFollow(target);
    camera.SetLookAt(target);
    camera.SetEnabled(true);
}

/// Leaves only the set's current camera on, and not even that when the set is not in use.
template <class Camera>
void PrepareSet(const std::vector<engine::Ref<Camera>>& set, const Camera& current, bool inUse) {
    for (const engine::Ref<Camera>& camera : set) {
        camera->SetCameraEnabled(inUse && camera == &current);
        camera->GetObject().SetActive(inUse);
    }
}

} // namespace

void CameraController::Describe(engine::Fields& fields) {
    fields.Required("normalCams", _normalCams);
    fields.Required("framingCams", _framingCams);
    fields.Optional("coinRushCam", _coinRushCam);
    fields.Required("menuVcam", _menuVcam);
    fields.Required("goalVcam", _goalVcam);
    fields.Required("shopVcam", _shopVcam);
    fields.Required("hatVcam", _hatVcam);
    fields.Required("uniformVCam", _uniformVCam);
    fields.Required("fieldVcam", _fieldVcam);
    fields.Required("ballVcam", _ballVcam);
    fields.Required("environmentVcam", _environmentVcam);
    // The index is taken modulo the size of each set, and with an empty set that would be a
    // division by zero.
    if (_normalCams.empty() || _framingCams.empty()) {
        fields.Fail("each set needs a camera");
    }
}

void CameraController::OnLoaded() {
    _gameCamera = GetComponent<engine::Camera>();
}

void CameraController::OnCreate() {
    InitializeCamModes();
    // The remote settings may ask for the other kind of in-game camera.
    if (const GameController* game = GameController::Instance()) {
        game->DoAfterInitialized(engine::Bind(this, &CameraController::InitializeCamModes));
    }
}

// Can run twice, so it sets every camera in both sets and assumes nothing about their earlier
// state. It ends in the menu view each time.
void CameraController::InitializeCamModes() {
    PrepareSet(_normalCams, NormalIngameCamera(), !IsFraming());
    PrepareSet(_framingCams, FramingIngameCamera(), IsFraming());
    ChangeToMenuCam();
}

IGameCamera& CameraController::InGameCamera() const {
    if (IsFraming()) {
        return FramingIngameCamera();
    }
    return NormalIngameCamera();
}

InGameCameraBehaviour& CameraController::NormalIngameCamera() const {
    // The index only grows, and the modulo wraps it for each set: index 5 gives camera 1 in a set
    // of two and camera 2 in a set of three.
    return *_normalCams[_currentVCam % _normalCams.size()];
}

FramingCameraBehaviour& CameraController::FramingIngameCamera() const {
    return *_framingCams[_currentVCam % _framingCams.size()];
}

void CameraController::AdjustVcams(characters::CharacterBehaviour& player, BallBehaviour& ball) {
    if (player::GameConfig::Instance().CharacterSwitchEnabled) {
        // The old camera must go off before the index moves, because InGameCamera finds it through
        // that index. In a set of one, the same camera goes off and on again.
        InGameCamera().SetCameraEnabled(false);
        ++_currentVCam;
        InGameCamera().SetCameraEnabled(true);
    }
    IGameCamera& camera = InGameCamera();
    // The full width of each collider along x serves as the target's radius.
    camera.SetPrimaryTarget({player.CharacterCollider().Bounds().Size().x, &player.GetObject()});
    camera.SetSecondaryTarget({ball.BallCollider().Bounds().Size().x, &ball.GetObject()});
    camera.SetLookTarget(&player.GetObject());
    camera.SetBallTransform(&ball.GetObject());
}

// The in-game and goal cameras are left as they are; the menu camera shows because it ranks above
// them.
void CameraController::ChangeToMenuCam() {
    _menuVcam->SetEnabled(true);
    DisableShowroomCams();
    // It ranks above the goal camera, which it would take over in the next match.
    if (_coinRushCam) {
        _coinRushCam->SetCameraEnabled(false);
    }
}

void CameraController::ChangeToInGameCam() {
    // Comes on before the menu camera goes off, so there is no moment with neither. A goal camera
    // that is still on is not touched here and has to rank lower.
    InGameCamera().SetCameraEnabled(true);
    _menuVcam->SetEnabled(false);
}

void CameraController::ChangeToGoalCam(engine::Object* target) {
    InGameCamera().SetCameraEnabled(false);
    if (target != nullptr) {
        // It looks towards the nearer end: from the other side it would stand in the crowd.
        engine::Vec3 offset = _goalVcam->FollowOffset();
        // Keeps the size of the offset and gives it the sign opposite to the target's z. With an
        // offset of 12 and a target at z 30 it becomes -12, so the camera stands at 18 and looks
        // towards the end at positive z; at -30 it stands at -18. A target at exactly 0 is treated
        // like a positive one, as the negated zero carries a minus sign.
        offset.z = std::copysign(offset.z, -target->Position().z);
        _goalVcam->SetFollowOffset(offset);
    }
    Watch(*_goalVcam, target);
}

void CameraController::ChangeToShopCam(engine::Object* target) {
    Watch(*_shopVcam, target);
}

// At most one of these five cameras is on afterwards. A type that matches none switches them all
// off, along with the shop camera.
void CameraController::ChangeToToggleCam(player::CustomizationTypes customizationType) {
    using enum player::CustomizationTypes;
    _shopVcam->SetEnabled(false);
    _hatVcam->SetEnabled(customizationType == Hat);
    _uniformVCam->SetEnabled(customizationType == Jersey);
    _ballVcam->SetEnabled(customizationType == Ball);
    _fieldVcam->SetEnabled(customizationType == Stadium);
    _environmentVcam->SetEnabled(customizationType == Environment || customizationType == Pack);
}

void CameraController::ChangeToCoinRushCam(engine::Object& target) {
    InGameCamera().SetCameraEnabled(false);
    _menuVcam->SetEnabled(false);
    _goalVcam->SetEnabled(false);
    _coinRushCam->SetPrimaryTarget({0, &target});
    _coinRushCam->SetLookTarget(&target);
    _coinRushCam->SetCameraEnabled(true);
}

void CameraController::DisableShowroomCams() {
    for (const auto& camera : {_shopVcam, _hatVcam, _uniformVCam, _ballVcam, _fieldVcam, _environmentVcam}) {
        camera->SetEnabled(false);
    }
}

} // namespace quendrix::match
