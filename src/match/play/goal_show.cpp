/*
 * Plays the effects of a goal: a camera cut to the scorer and a series of vibrations. The cut may
 * wait for the ball to reach the net, with a time limit in case it doesn't, and a flag makes sure
 * that only the first of the two triggers moves the camera.
 */
#include "match/play/goal_show.h"

#include "audio/vibration_controller.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "match/cameras/camera_controller.h"
#include "match/field/goal_back_collider_behaviour.h"
#include "player/config/game_config.h"

namespace quendrix::match {
namespace {

using audio::VibrationIntensity;
using foundation::CoroutineController;
using player::GameConfig;

constexpr int kPulseCount = 3;
constexpr float kDefaultPulseInterval = 0.7F;

void Buzz() {
    const GameConfig& config = GameConfig::Instance();
    const bool isDefault = config.DefaultVibrationEnabledOnGoal;
    const VibrationIntensity intensity = isDefault ? VibrationIntensity::Default : VibrationIntensity::Hard;
    const float interval = isDefault ? kDefaultPulseInterval : config.HapticVibrationInterval;
    for (int pulse = 0; pulse < kPulseCount; ++pulse) {
        // The pulses are all scheduled at once, each with its own delay. At the default interval
        // they come at 0, 0.7 and 1.4 seconds.
        CoroutineController::DoAfterGivenTime(static_cast<float>(pulse) * interval,
                                              [intensity] { audio::VibrationController::Vibrate(intensity); });
    }
}

} // namespace

void GoalShow::Play(engine::Object* scorer) {
    _scorer = scorer;
    // Raised before the triggers are set, since without `CnEnabled` the cut follows immediately
    // and would be dropped if the flag were down.
    _cutIsDue = true;
    if (const GameConfig& config = GameConfig::Instance(); config.CnEnabled) {
        GoalBackColliderBehaviour::BallHit().Subscribe(this, &GoalShow::CutToScorer);
        CoroutineController::DoAfterGivenTime(config.CnNetHitWaitTime, engine::Bind(this, &GoalShow::CutToScorer));
    } else {
        CutToScorer();
    }
    Buzz();
}

// Whichever trigger comes second finds the flag already taken and leaves the camera alone. The
// scorer is held by reference, so the camera gets null if that object has been destroyed during
// the wait.
void GoalShow::CutToScorer() {
    GoalBackColliderBehaviour::BallHit().Unsubscribe(this, &GoalShow::CutToScorer);
    if (std::exchange(_cutIsDue, false)) {
        CameraController::Instance()->ChangeToGoalCam(_scorer.Get());
    }
}

} // namespace quendrix::match
