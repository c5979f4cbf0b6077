#pragma once

#include "engine/scene/component.h"
#include "navigation/elements/locker.h"

namespace quendrix::engine {
class RectTransform;
} // namespace quendrix::engine

namespace quendrix::navigation {

class ActivationAnimationBehaviour;

/// A container that any number of parties can hold hidden or disabled, each under its own key. It comes back when the
/// last key is released. All calls without a key share one.
class ElementBehaviour : public engine::Component {
public:
    ElementBehaviour();

    void Describe(engine::Fields& fields) override;

    /// The object that is shown and hidden.
    engine::Ref<engine::Object> Container() const { return _container; }
    engine::RectTransform& ContainerRect() const;
    bool IsActive() const { return _container->IsActiveSelf(); }
    /// Some key holds it hidden, though an animated hiding may still be under way.
    bool IsHeldHidden() const { return _lockerActive.IsLocked(); }

    /// Showing what no key holds plays the showing again. An animated hiding keeps it visible to its end.
    void SetActive(bool active, const std::string& key = {}, bool animate = true);
    void SetEnable(bool enable, const std::string& key = {}) { _lockerEnable.Switch(enable, key); }
    /// Shows it without animation.
    void ClearActiveLocks();
    void ClearEnableLocks() { _lockerEnable.Clear(); }

    /// Raised after the animation, if there is one; never for one that a newer one cut short.
    engine::Event<bool>& ActivationStatusChanged() { return _activationStatusChanged; }
    engine::Event<bool>& EnableStatusChanged() { return _enableStatusChanged; }

protected:
    void OnLoaded() override { Initialize(); }
    /// Looks on this object for the helpers that were not named. Safe to repeat.
    virtual void Initialize();
    virtual void InternalEnable(bool enable);
    virtual void InternalActive(bool active);
    virtual void OnActivationAnimationStart() {}
    virtual void OnActivationAnimationEnd(bool active);

private:
    void OnLockerActiveStatusChanged(bool locked) { InternalActive(!locked); }
    void OnLockerEnableStatusChanged(bool locked) { InternalEnable(!locked); }

    engine::Ref<engine::Object> _container;
    engine::Ref<ActivationAnimationBehaviour> _activationAnimator;
    Locker _lockerEnable;
    Locker _lockerActive;
    bool _animateActivation = false;
    engine::Event<bool> _activationStatusChanged;
    engine::Event<bool> _enableStatusChanged;
};

} // namespace quendrix::navigation
