/*
 * Turns pointer events into joystick events that any listener can follow through static accessors.
 * OnDrag keeps the latest report and switches the joystick on once the pointer has gone far
 * enough; OnUpdate then announces the beginning, and further drags publish steps. When input is
 * toggled on in the middle of a press, a new beginning is owed and is paid with a step. A timer
 * beside this raises BecameIdle if no joystick is in use when it runs out.
 */
#include "match/input/drag_handler.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "match/game_controller.h"
#include "player/config/game_config.h"

namespace quendrix::match {
namespace {

using engine::PointerEvent;
using engine::Vec3;
using foundation::CoroutineController;
using player::GameConfig;

// Starting and stopping the timer both go by this key, so they act on the same wait.
constexpr std::string_view kActivityTrackerKey = "ActivityTracker";
constexpr float kIdleTimeAtMatchStart = 2;

struct DragEvents {
    engine::Event<> pointerDown;
    engine::Event<> pointerUp;
    engine::Event<Vec3> dragBegin;
    engine::Event<Vec3, Vec3> dragInProgress;
    engine::Event<Vec3, Vec3> dragInProgressDebug;
    engine::Event<> dragEnd;
    engine::Event<> becameIdle;
};

bool IsLocalJoystick() {
    return GameConfig::Instance().InputType == player::InputType::LocalJoystick;
}

void StopTrackingActivity() {
    if (CoroutineController::IsCoroutineRunning(kActivityTrackerKey)) {
        CoroutineController::StopCoroutine(kActivityTrackerKey);
    }
}

} // namespace

engine::Event<>& DragHandler::PointerDown() {
    return engine::State<DragEvents>().pointerDown;
}

engine::Event<>& DragHandler::PointerUp() {
    return engine::State<DragEvents>().pointerUp;
}

engine::Event<Vec3>& DragHandler::DragBegin() {
    return engine::State<DragEvents>().dragBegin;
}

engine::Event<Vec3, Vec3>& DragHandler::DragInProgress() {
    return engine::State<DragEvents>().dragInProgress;
}

engine::Event<Vec3, Vec3>& DragHandler::DragInProgressDebug() {
    return engine::State<DragEvents>().dragInProgressDebug;
}

engine::Event<>& DragHandler::DragEnd() {
    return engine::State<DragEvents>().dragEnd;
}

engine::Event<>& DragHandler::BecameIdle() {
    return engine::State<DragEvents>().becameIdle;
}

void DragHandler::SetActivityTracking(bool tracking) {
    _activityTracking = tracking;
    if (tracking) {
        // Without a restart, so a wait that is already running is left to finish.
        TrackActivity(GameConfig::Instance().InputIdleThreshold, false);
    } else {
        StopTrackingActivity();
    }
}

void DragHandler::Toggle(bool on) {
    _active = on;
    // The joystick must be earned again after any toggle. The distance still counts from the
    // original press, so a finger that is already far away passes at its next report.
    _joystickEnabled = false;
    _waitingForJoystick = false;
    if (on && _pressed) {
        // Only a drag whose begin was heard steps at once: one begun while input was off would begin here and again
        // at its next step.
        if (_beginPublished && _drag) {
            OnDrag(*_drag);
        }
        // Set after the replayed step, so that this step carries no beginning and the next one
        // does.
        _beginOwed = true;
    }
}

void DragHandler::Reset() {
    _pressed = false;
    Toggle(false);
}

void DragHandler::OnMatchStart() {
    TrackActivity(kIdleTimeAtMatchStart, true);
}

void DragHandler::OnPointerDown(const PointerEvent& /*event*/) {
    if (_active) {
        PointerDown().Raise();
    }
    // Noted even while input is off, so that Toggle can find a finger that is already down.
    _pressed = true;
}

void DragHandler::OnPointerUp(const PointerEvent& /*event*/) {
    if (_active) {
        PointerUp().Raise();
    }
    _waitingForJoystick = false;
    _pressed = false;
    _beginOwed = false;
    _beginPublished = false;
}

void DragHandler::OnBeginDrag(const PointerEvent& event) {
    // Nothing is announced yet. The beginning waits until OnDrag has found the drag long enough
    // and OnUpdate has seen it.
    _drag = event;
    _waitingForJoystick = true;
}

void DragHandler::OnDrag(const PointerEvent& event) {
    if (GameController::Terminating()) {
        return;
    }
    _drag = event;
    // The sensitivity is a length in inches: 0.1 on a screen of 400 dots per inch asks for more
    // than 40 pixels.
    const float startDistance = GameConfig::Instance().InputSensitivity * engine::Screen::Dpi();
    // Once on, it stays on for this drag, even if the pointer returns to where it was pressed.
    _joystickEnabled = _joystickEnabled || glm::distance(event.position, event.pressPosition) > startDistance;
    if (_active && (_joystickEnabled || !IsLocalJoystick())) {
        PublishStep(event);
    }
}

void DragHandler::OnEndDrag(const PointerEvent& /*event*/) {
    _drag.reset();
    _beginPublished = false;
    _idle = true;
    // Cleared before the timer starts, because the timeout stays silent while the joystick is on.
    _joystickEnabled = false;
    if (_active) {
        DragEnd().Raise();
    } else {
        _beginOwed = false;
    }
    if (_activityTracking) {
        TrackActivity(GameConfig::Instance().InputIdleThreshold, true);
    }
}

void DragHandler::OnUpdate() {
    if (_waitingForJoystick && _joystickEnabled) {
        OnJoystickStarted();
    }
    // A mouse that is held still reports nothing, and the character would wait for it after every knock-down.
    if (_active && _beginOwed && _drag) {
        // Replays the last report until PublishStep has paid the beginning. A local joystick still
        // short of the start distance publishes nothing, so the replay goes on each frame.
        OnDrag(*_drag);
    }
}

void DragHandler::OnJoystickStarted() {
    _waitingForJoystick = false;
    _idle = false;
    if (_active) {
        _beginPublished = true;
        // The drag is present here: only OnDrag switches the joystick on, storing the report
        // first, and OnEndDrag clears both.
        DragBegin().Raise(Vec3(_drag->pressPosition, 0));
    } else {
        _beginOwed = true;
    }
    if (_activityTracking) {
        StopTrackingActivity();
    }
}

void DragHandler::PublishStep(const PointerEvent& event) {
    const Vec3 press(event.pressPosition, 0);
    // A local joystick measures from the press, the other input types from the middle of the
    // screen. On a screen of 1080 by 1920, a pointer at (640, 960) gives the latter (100, 0).
    const engine::Vec2 drag =
        event.position - (IsLocalJoystick() ? event.pressPosition : engine::Screen::Size() / 2.0F);
    const engine::Camera* camera = engine::Camera::Main();
    // Only the camera's turn about the vertical counts, so its tilt neither shortens the direction
    // nor lifts it off the ground. With a quarter turn, a drag of (0, 100) on the screen becomes
    // 100 along x. Without a main camera there is no turn.
    const float yaw = camera != nullptr ? engine::EulerAngles(camera->GetObject().Rotation()).y : 0;
    const Vec3 direction = engine::AngleAxis(yaw, engine::kUp) * Vec3(drag.x, 0, drag.y);

    // The exchange pays the debt once and puts the beginning ahead of the step it belongs to.
    if (std::exchange(_beginOwed, false)) {
        DragBegin().Raise(press);
    }
    DragInProgress().Raise(direction, Vec3(drag, 0));
    DragInProgressDebug().Raise(direction, press);
}

void DragHandler::TrackActivity(float seconds, bool restart) {
    const auto onTimeout = [this] {
        // Checked when the time is up, because the wait begun at match start is not stopped by a
        // joystick while activity tracking is off.
        if (!_joystickEnabled) {
            _idle = true;
            BecameIdle().Raise();
        }
    };
    CoroutineController::DoAfterGivenTime(seconds, engine::Bind(this, onTimeout), kActivityTrackerKey, restart,
                                          /*ignoreTimeScale=*/false);
}

} // namespace quendrix::match
