#include "navigation/elements/element_behaviour.h"

#include "engine/ui/rect_transform.h"
#include "navigation/animations/activation_animation_behaviour.h"

namespace quendrix::navigation {

ElementBehaviour::ElementBehaviour() {
    _lockerActive.LockStatusChanged().Subscribe(this, &ElementBehaviour::OnLockerActiveStatusChanged);
    _lockerEnable.LockStatusChanged().Subscribe(this, &ElementBehaviour::OnLockerEnableStatusChanged);
}

void ElementBehaviour::Describe(engine::Fields& fields) {
    fields.Required("container", _container);
    fields.Optional("activationAnimator", _activationAnimator);
}

void ElementBehaviour::Initialize() {
    if (!_activationAnimator) {
        _activationAnimator = GetComponent<ActivationAnimationBehaviour>();
    }
}

engine::RectTransform& ElementBehaviour::ContainerRect() const {
    return engine::RectTransform::Of(*_container);
}

void ElementBehaviour::SetActive(bool active, const std::string& key, bool animate) {
    _animateActivation = animate;
    _lockerActive.Switch(active, key);
}

void ElementBehaviour::ClearActiveLocks() {
    _animateActivation = false;
    _lockerActive.Clear();
}

void ElementBehaviour::InternalEnable(bool enable) {
    SetEnabled(enable);
    _enableStatusChanged.Raise(enable);
}

void ElementBehaviour::InternalActive(bool active) {
    if (!_activationAnimator || !_animateActivation) {
        // Left alone, an earlier animation would undo this at its end, or leave the container shrunk.
        if (_activationAnimator) {
            _activationAnimator->Reset();
        }
        OnActivationAnimationEnd(active);
        return;
    }
    if (active) {
        _container->SetActive(true);
    }
    OnActivationAnimationStart();
    _activationAnimator->Animate(active, engine::Bind(this, [this, active] { OnActivationAnimationEnd(active); }));
}

void ElementBehaviour::OnActivationAnimationEnd(bool active) {
    _container->SetActive(active);
    _activationStatusChanged.Raise(active);
}

} // namespace quendrix::navigation
