#pragma once

#include <memory>
#include <optional>

#include "engine/core/ref.h"
#include "services/vibrator.h"

namespace quendrix::desktop {

/// Vibrates through the first of SDL's haptic devices that can rumble, such as a game pad.
class HapticVibrator final : public services::Vibrator, public engine::Tracked {
public:
    /// Needs a running application. Where there is no such device it does nothing.
    HapticVibrator();
    ~HapticVibrator() override;

    int ApiLevel() const override { return kAmplitudeApiLevel; }
    bool HasVibrator() const override { return _motor != nullptr; }
    bool HasAmplitudeControl() const override { return HasVibrator(); }
    void Vibrate(const services::Vibration& vibration) override;
    void Cancel() override { _vibration.reset(); }

private:
    struct Motor;

    void Drive();

    bool _hapticsStarted;
    std::unique_ptr<Motor> _motor;
    std::optional<services::Vibration> _vibration;
    double _startedAt = 0;
    bool _running = false;
};

} // namespace quendrix::desktop
