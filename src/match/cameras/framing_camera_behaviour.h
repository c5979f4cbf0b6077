#pragma once

#include "match/cameras/game_camera.h"

namespace quendrix::engine {
class TargetGroup;
class VirtualCamera;
} // namespace quendrix::engine

namespace quendrix::match {

/// Backs away until both the player's character and the ball are in the picture.
class FramingCameraBehaviour final : public IGameCamera {
public:
    void Describe(engine::Fields& fields) override;

    CameraTarget PrimaryTarget() const override;
    void SetPrimaryTarget(const CameraTarget& target) override;
    CameraTarget SecondaryTarget() const override;
    void SetSecondaryTarget(const CameraTarget& target) override;
    bool Enabled() const override;
    void SetCameraEnabled(bool enabled) override;

    /// Takes the limits of its distance from the configuration.
    void Configure();

private:
    void OnCreate() override { Configure(); }

    engine::Ref<engine::VirtualCamera> _camera;
    /// Has two members at least.
    engine::Ref<engine::TargetGroup> _targetGroup;
};

} // namespace quendrix::match
