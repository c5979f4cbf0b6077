/*
 * Loops a scale tween on the target while no key in the locker holds it off. Enabling, disabling
 * and the rewarded button's state each set or release a key, and the locker's event starts or
 * stops the tween.
 */
#include "navigation/animations/pulse_animation_behaviour.h"

#include "engine/tween/tween.h"

namespace quendrix::navigation {

void PulseAnimationBehaviour::Describe(engine::Fields& fields) {
    fields.Required("animationTarget", _animationTarget);
    fields.Optional("endValue", _endValue);
    fields.Optional("animationDuration", _animationDuration);
}

void PulseAnimationBehaviour::OnCreate() {
    _locker.LockStatusChanged().Subscribe(this, &PulseAnimationBehaviour::OnLockStatusChanged);
}

void PulseAnimationBehaviour::OnEnable() {
    // On the first enable there is no lock under the component's own key to release, so this call
    // is what starts the pulse.
    InternalEnable(!_locker.IsLocked());
    SetEnable(true, ActiveKey());
}

void PulseAnimationBehaviour::OnDisable() {
    SetEnable(false, ActiveKey());
}

void PulseAnimationBehaviour::InternalEnable(bool enable) {
    // Removes the earlier loop, so that repeated starts do not stack, along with any other tween
    // on the target.
    engine::KillTweens(*_animationTarget);
    if (enable) {
        _legs = 0;
        engine::TweenScale(*_animationTarget, engine::Vec3(_endValue), _animationDuration)
            .Loop(engine::Tween::kForever, engine::LoopType::Yoyo)
            .OnStepComplete(this, [this] {
                // Each swell and each shrink is one step, so the event comes at legs 2, 4 and so
                // on: every 2 seconds with legs of 1 second.
                if (++_legs % 2 == 0) {
                    _animationStepCompleted.Raise(*this);
                }
            });
    } else {
        // A stopped pulse may be caught half swollen; the target's resting scale is taken to be 1.
        _animationTarget->SetLocalScale(engine::Vec3(1));
    }
    _pulseEnabled.Raise(*this, enable);
}

void ButtonPulseAnimationBehaviour::Describe(engine::Fields& fields) {
    PulseAnimationBehaviour::Describe(fields);
    fields.Optional("rewardedButton", _rewardedButton);
}

void ButtonPulseAnimationBehaviour::OnCreate() {
    PulseAnimationBehaviour::OnCreate();
    if (!_rewardedButton) {
        _rewardedButton = GetObject().GetComponentInChildren<IRewardedButton>(engine::Search::IncludeInactive);
    }
    _rewardedButton->StateChanged().Subscribe(this,
                                              &ButtonPulseAnimationBehaviour::OnRewardedButtonEnableStatusChanged);
}

void ButtonPulseAnimationBehaviour::OnEnable() {
    PulseAnimationBehaviour::OnEnable();
    // The subscription reports later changes, so the present state is read here.
    OnRewardedButtonEnableStatusChanged(_rewardedButton->IsClickable());
}

void ButtonPulseAnimationBehaviour::OnRewardedButtonEnableStatusChanged(bool enable) {
    // A key apart from the one for being enabled, so that neither releases the other's hold. For
    // id 7 they are "7RewardedButtonEnable" and "7Active".
    SetEnable(enable, std::to_string(Id()) + "RewardedButtonEnable");
}

} // namespace quendrix::navigation
