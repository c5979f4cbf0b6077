#pragma once

#include "navigation/animations/pulse_animation_behaviour.h"

namespace quendrix::engine {
class Image;
} // namespace quendrix::engine

namespace quendrix::navigation {

/// A pulsing mark that draws the eye to a button while a condition holds. Switching it on shows it; a subclass then
/// calls `SetActive(CheckCondition(), key)`, and again whenever the condition may have changed.
class NotificationElement : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Holds the badge hidden under a key, or releases that key.
    virtual void SetActive(bool active, const std::string& hash) { _locker.Lock(!active, hash); }
    PulseAnimationBehaviour& Animator() const { return *_animator; }
    /// It was shown or hidden.
    engine::Event<NotificationElement&, bool>& Activated() { return _activated; }

protected:
    void OnCreate() override;
    void OnEnable() override { _locker.Clear(); }
    virtual bool CheckCondition() = 0;

    navigation::Locker& Locker() { return _locker; }
    void InternalActive(bool active);

private:
    void OnLockStatusChanged(bool locked) { InternalActive(!locked); }

    engine::Ref<PulseAnimationBehaviour> _animator;
    engine::Ref<engine::Image> _notificationImage;
    navigation::Locker _locker;
    engine::Event<NotificationElement&, bool> _activated;
};

/// Makes the shown badges of a screen pulse in turn instead of all at once. It must be created before they are
/// switched on, so it belongs above them in the hierarchy.
class NotificationElementsAnimationController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    static constexpr int kNoTurn = -1;

    void OnCreate() override;
    void OnActivated(NotificationElement& badge, bool active);
    void OnStepCompleted(PulseAnimationBehaviour& pulse);
    void NextTurn();
    std::string NotAnimationControllerHash() const { return std::to_string(Id()) + "NotAnimationController"; }

    std::vector<engine::Ref<NotificationElement>> _notificationElements;
    /// Seconds of real time between two turns.
    float _switchAnimationDelay = 0;
    /// Pulses in one turn.
    int _stepCount = 0;

    std::vector<engine::Ref<NotificationElement>> _activeElements;
    int _turn = kNoTurn;
    int _steps = 0;
};

} // namespace quendrix::navigation
