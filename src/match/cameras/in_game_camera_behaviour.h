#pragma once

#include "match/cameras/game_camera.h"

namespace quendrix::engine {
class VirtualCamera;
}

namespace quendrix::match {

/// Follows the player's character from behind and above.
class InGameCameraBehaviour final : public IGameCamera {
public:
    void Describe(engine::Fields& fields) override;

    engine::VirtualCamera& InGameVCam() const { return *_inGameVCam; }

    CameraTarget PrimaryTarget() const override;
    void SetPrimaryTarget(const CameraTarget& target) override;
    engine::Object* BallTransform() const override { return _ballTransform.Get(); }
    void SetBallTransform(engine::Object* ball) override { _ballTransform = ball; }
    engine::Object* LookTarget() const override;
    void SetLookTarget(engine::Object* target) override;
    bool Enabled() const override;
    void SetCameraEnabled(bool enabled) override;

    /// Takes its height and field of view from the configuration.
    void Configure();

private:
    void OnCreate() override { Configure(); }
    /// The ball camera: swings round so that the ball lies ahead.
    void OnFixedUpdate() override;

    engine::Ref<engine::VirtualCamera> _inGameVCam;
    /// How far behind and above the character the ball camera stays.
    float _distance = 14;
    float _yOffset = 18;
    engine::Ref<engine::Object> _ballTransform;
};

} // namespace quendrix::match
