#pragma once

#include "engine/scene/component.h"
#include "navigation/elements/locker.h"

namespace quendrix::navigation {

/// Swells and shrinks its target for as long as it is enabled and nobody holds it off.
class PulseAnimationBehaviour : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Holds the pulse off under a key, or releases that key.
    void SetEnable(bool enable, const std::string& key) { _locker.Lock(!enable, key); }

    /// Once for each swell and shrink.
    engine::Event<PulseAnimationBehaviour&>& AnimationStepCompleted() { return _animationStepCompleted; }
    /// The pulse was started or stopped.
    engine::Event<PulseAnimationBehaviour&, bool>& Enabled() { return _pulseEnabled; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void InternalEnable(bool enable);
    virtual void OnLockStatusChanged(bool locked) { InternalEnable(!locked); }

private:
    std::string ActiveKey() const { return std::to_string(Id()) + "Active"; }

    engine::Ref<engine::Object> _animationTarget;
    float _endValue = 1.1F;
    float _animationDuration = 1;
    Locker _locker;
    int _legs = 0;
    engine::Event<PulseAnimationBehaviour&> _animationStepCompleted;
    engine::Event<PulseAnimationBehaviour&, bool> _pulseEnabled;
};

/// What a pulse needs to know of a rewarded-video button.
class IRewardedButton {
public:
    virtual ~IRewardedButton() = default;

    virtual bool IsClickable() const = 0;
    /// Carries `IsClickable`.
    virtual engine::Event<bool>& StateChanged() = 0;
};

/// Pulses only while its rewarded-video button can be clicked. Unless named, that is on this object or below it.
class ButtonPulseAnimationBehaviour final : public PulseAnimationBehaviour {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnRewardedButtonEnableStatusChanged(bool enable);

    engine::Ref<IRewardedButton> _rewardedButton;
};

} // namespace quendrix::navigation
