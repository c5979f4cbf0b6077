/*
 * Shows and hides elements by tweening their scale. Every motion goes through `Scale`, which holds
 * one tween per component, so a new animation replaces the running one. The variants change only
 * the legs of the opening or where the target and its default scale come from. The trigger element
 * at the end starts such an animation when it is enabled and unlocks its button from the callback.
 */
#include "navigation/animations/activation_scale_animations.h"

#include "engine/ui/controls/button.h"
#include "navigation/elements/button_element.h"

namespace quendrix::navigation {

using engine::Ref;
using engine::Vec3;

void ActivationScaleAnimationBehaviour::Describe(engine::Fields& fields) {
    ActivationAnimationBehaviour::Describe(fields);
    fields.Required("defaultScale", DefaultScale);
    DescribeMotion(fields);
}

// Separate from `Describe`, so that a variant which finds its own target and default scale can
// offer the tuning fields without requiring the other two.
void ActivationScaleAnimationBehaviour::DescribeMotion(engine::Fields& fields) {
    fields.Optional("scaleSmall", _scaleSmall);
    fields.Optional("animationDuration", _animationDuration);
    fields.Optional("easeOpen", _easeOpen);
    fields.Optional("easeClose", _easeClose);
}

void ActivationScaleAnimationBehaviour::Reset() {
    _activeAnimation.Kill();
    // A target that was never animated keeps its authored scale, and a second reset in a row
    // writes nothing.
    if (std::exchange(_scaled, false)) {
        AnimationTarget->SetLocalScale(DefaultScale);
    }
}

void ActivationScaleAnimationBehaviour::OnActivate(Callback endCallback) {
    Scale(_scaleSmall, DefaultScale, _animationDuration, _easeOpen, std::move(endCallback));
}

void ActivationScaleAnimationBehaviour::OnDeactivate(Callback endCallback) {
    Scale(DefaultScale, _scaleSmall, _animationDuration, _easeClose, std::move(endCallback));
}

void ActivationScaleAnimationBehaviour::Scale(const Vec3& from, const Vec3& to, float seconds, engine::Ease ease,
                                              Callback then) {
    _activeAnimation.Kill();
    _scaled = true;
    // The target jumps to the start value, even from the middle of another animation: closing a
    // half-opened element first shows it at the default scale.
    AnimationTarget->SetLocalScale(from);
    // The tween is this component's, so that a pulse on the same object cannot kill it and leave a button locked.
    _activeAnimation = engine::TweenValue(*this, from, to, seconds,
                                          [this](const Vec3& scale) { AnimationTarget->SetLocalScale(scale); });
    _activeAnimation.SetEase(ease).OnComplete(std::move(then));
}

void ActivationScaleExaggeratedAnimationBehaviour::Describe(engine::Fields& fields) {
    ActivationScaleAnimationBehaviour::Describe(fields);
    fields.Required("scaleIncreased", _scaleIncreased);
    fields.Optional("easeOpenDecrease", _easeOpenDecrease);
}

void ActivationScaleExaggeratedAnimationBehaviour::OnActivate(Callback endCallback) {
    // Each leg takes this long, so opening lasts 0.36 seconds whatever `animationDuration` says;
    // here that field times only the closing.
    constexpr float kLegSeconds = 0.18F;
    // The caller's callback goes to the second leg alone, so it runs once the target has settled.
    // Killing the first leg drops the second with it.
    Scale(_scaleSmall, _scaleIncreased, kLegSeconds, _easeOpen, [this, endCallback = std::move(endCallback)] {
        Scale(_scaleIncreased, DefaultScale, kLegSeconds, _easeOpenDecrease, endCallback);
    });
}

// Fills the two fields that this class does not read from its description. The scale has to be
// taken before any animation changes it, or a shrunken one would become the default.
void ButtonActivationScaleAnimationBehaviour::Initialize() {
    AnimationTarget = Ref<ButtonElement>(GetComponent<ButtonElement>())->Container();
    DefaultScale = AnimationTarget->LocalScale();
}

void ViewTriggerAnimationElement::OnEnable() {
    const Ref<engine::Button> button = GetComponent<engine::Button>();
    const Ref<ActivationAnimationBehaviour> animator = GetComponent<ActivationAnimationBehaviour>();
    GetObject().SetLocalScale(Vec3(0));
    // Locked before the animation starts, since only its callback unlocks the button. Nothing else
    // may animate this animator meanwhile, because a replaced animation never calls back.
    button->SetInteractable(false);
    animator->Animate(true, [button] { button->SetInteractable(true); });
}

} // namespace quendrix::navigation
