#pragma once

#include "foundation/singletons/singleton_behaviour.h"

namespace quendrix::screens {

/// Applies the configured scales and camera values to the scene.
class SettingsBehaviour final : public foundation::SingletonBehaviour<SettingsBehaviour> {
public:
    /// As last read from the configuration.
    float PlayerScale() const { return _playerScale; }
    float FieldScale() const { return _fieldScale; }
    float BallScale() const { return _ballScale; }

    /// Reads the scales again, and gives them to the current field, its characters and its ball.
    void UpdateScale();
    void UpdateCameraSettings() const;

private:
    void OnStart() override { ReadScales(); }
    void ReadScales();

    float _playerScale = 1;
    float _fieldScale = 1;
    float _ballScale = 1;
};

} // namespace quendrix::screens
