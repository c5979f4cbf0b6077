/*
 * Opens one rumble device and renews its rumble frame by frame from the vibration last asked for.
 * Vibrate and Cancel only change the stored vibration, which Drive turns into SDL calls in the
 * application's output phase. Drive is subscribed only once a motor is found, so it uses the motor
 * unchecked.
 */
#include "desktop/audio/haptic_vibrator.h"

#include <SDL.h>

#include "engine/core/application.h"
#include "engine/core/time.h"

namespace quendrix::desktop {
namespace {

/// Each frame runs the motor for this long, so it stops by itself when the frames do.
constexpr Uint32 kLeaseMilliseconds = 100;

} // namespace

struct HapticVibrator::Motor {
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> device;
};

HapticVibrator::HapticVibrator() : _hapticsStarted(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    for (int index = 0; _hapticsStarted && !_motor && index < SDL_NumHaptics(); ++index) {
        // A device that opens but cannot rumble is closed again when this goes out of scope.
        Motor motor{{SDL_HapticOpen(index), SDL_HapticClose}};
        if (motor.device && SDL_HapticRumbleInit(motor.device.get()) == 0) {
            _motor = std::make_unique<Motor>(std::move(motor));
            engine::Application::On(engine::Phase::Output).Subscribe(this, &HapticVibrator::Drive);
        }
    }
}

HapticVibrator::~HapticVibrator() {
    // The device must be closed before its subsystem shuts down, and members are destroyed only
    // after this body.
    _motor.reset();
    if (_hapticsStarted) {
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

void HapticVibrator::Vibrate(const services::Vibration& vibration) {
    _vibration = vibration;
    _startedAt = engine::Time::RealtimeSinceStartup();
}

void HapticVibrator::Drive() {
    const std::int64_t elapsed = std::llround((engine::Time::RealtimeSinceStartup() - _startedAt) * 1000);
    const float strength = _vibration ? services::StrengthAt(*_vibration, elapsed) : 0;
    if (strength > 0) {
        SDL_HapticRumblePlay(_motor->device.get(), strength, kLeaseMilliseconds);
    } else if (_running) {
        // The flag limits the stop to the first silent frame after a rumble.
        SDL_HapticRumbleStop(_motor->device.get());
    }
    _running = strength > 0;
}

} // namespace quendrix::desktop
