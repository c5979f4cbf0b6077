#pragma once

#include <optional>

#include "engine/ui/input/pointer_events.h"
#include "foundation/singletons/singleton_behaviour.h"

namespace quendrix::match {

/// Turns a drag anywhere on the screen into a joystick, once it has gone a little way from where it was pressed.
/// It publishes only while it is toggled on. Directions are as long as the drag, in pixels.
class DragHandler final : public foundation::SingletonBehaviour<DragHandler>,
                          public engine::PointerPressHandler,
                          public engine::PointerDragHandler {
public:
    static engine::Event<>& PointerDown();
    static engine::Event<>& PointerUp();
    /// The press position. A drag that is under way when input is toggled on begins again, once.
    static engine::Event<engine::Vec3>& DragBegin();
    /// The direction on the ground as the main camera sees it, and the direction on the screen.
    static engine::Event<engine::Vec3, engine::Vec3>& DragInProgress();
    /// The direction on the ground, and the press position.
    static engine::Event<engine::Vec3, engine::Vec3>& DragInProgressDebug();
    static engine::Event<>& DragEnd();
    /// Nobody has steered for a while. Raised whether or not input is on.
    static engine::Event<>& BecameIdle();

    bool Pressed() const { return _pressed; }
    bool Idle() const { return _idle; }
    bool ActivityTracking() const { return _activityTracking; }
    void SetActivityTracking(bool tracking);

    void Toggle(bool on);
    /// Forgets the press and toggles input off.
    void Reset();
    /// Restarts the idle tracker with a short wait.
    void OnMatchStart();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    void OnUpdate() override;

    void OnJoystickStarted();
    void PublishStep(const engine::PointerEvent& event);
    void TrackActivity(float seconds, bool restart);

    /// A drag has begun, and has not yet been found long enough for a joystick.
    bool _waitingForJoystick = false;
    bool _joystickEnabled = false;
    bool _active = false;
    bool _activityTracking = false;
    bool _idle = false;
    bool _pressed = false;
    /// The listeners have yet to hear that this drag began.
    bool _beginOwed = false;
    /// The listeners heard this drag's joystick start while input was on.
    bool _beginPublished = false;
    /// The drag under way, as it was last reported.
    std::optional<engine::PointerEvent> _drag;
};

} // namespace quendrix::match
