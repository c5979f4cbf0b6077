#pragma once

#include <vector>

#include "foundation/singletons/singleton_behaviour.h"
#include "match/cameras/game_camera.h"

namespace quendrix::engine {
class Camera;
class VirtualCamera;
} // namespace quendrix::engine

namespace quendrix::characters {
class CharacterBehaviour;
}

namespace quendrix::player {
enum class CustomizationTypes;
}

namespace quendrix::match {

class BallBehaviour;
class FramingCameraBehaviour;
class InGameCameraBehaviour;

/// Switches the scene's virtual cameras. Several are on at a time, and their priorities choose the one that shows:
/// customisation, shop, menu, in-game, goal and CoinRush, from the highest down.
class CameraController final : public foundation::SingletonBehaviour<CameraController> {
public:
    void Describe(engine::Fields& fields) override;

    engine::Camera& GameCamera() const { return *_gameCamera; }
    /// The framing or the normal camera, as configured.
    IGameCamera& InGameCamera() const;
    InGameCameraBehaviour& NormalIngameCamera() const;
    FramingCameraBehaviour& FramingIngameCamera() const;

    /// Aims the in-game camera. With character switching on it takes the next of its set, so that the picture blends.
    void AdjustVcams(characters::CharacterBehaviour& player, BallBehaviour& ball);

    void ChangeToMenuCam();
    void ChangeToInGameCam();
    /// With no target the camera shows the pitch from where it was authored, or last stood.
    void ChangeToGoalCam(engine::Object* target);
    void ChangeToShopCam(engine::Object* target);
    void ChangeToToggleCam(player::CustomizationTypes customizationType);
    void ChangeToCoinRushCam(engine::Object& target);

private:
    void OnLoaded() override;
    void OnCreate() override;

    void InitializeCamModes();
    void DisableShowroomCams();

    std::vector<engine::Ref<InGameCameraBehaviour>> _normalCams;
    std::vector<engine::Ref<FramingCameraBehaviour>> _framingCams;
    engine::Ref<IGameCamera> _coinRushCam;
    engine::Ref<engine::VirtualCamera> _menuVcam;
    engine::Ref<engine::VirtualCamera> _goalVcam;
    engine::Ref<engine::VirtualCamera> _shopVcam;
    engine::Ref<engine::VirtualCamera> _hatVcam;
    engine::Ref<engine::VirtualCamera> _uniformVCam;
    engine::Ref<engine::VirtualCamera> _fieldVcam;
    engine::Ref<engine::VirtualCamera> _ballVcam;
    engine::Ref<engine::VirtualCamera> _environmentVcam;
    engine::Ref<engine::Camera> _gameCamera;
    /// Into whichever set is in use.
    std::size_t _currentVCam = 0;
};

} // namespace quendrix::match
