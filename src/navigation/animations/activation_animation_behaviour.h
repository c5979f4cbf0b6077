#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace quendrix::navigation {

/// How an element appears and disappears. It runs in game time and one animation at a time: a new one stops the
/// running one, whose callback is then never called.
class ActivationAnimationBehaviour : public engine::Component {
public:
    using Callback = std::function<void()>;

    void Describe(engine::Fields& fields) override { fields.Required("animationTarget", AnimationTarget); }

    /// `endCallback` may be empty, and runs in a later frame.
    void Animate(bool open, Callback endCallback) {
        if (open) {
            OnActivate(std::move(endCallback));
        } else {
            OnDeactivate(std::move(endCallback));
        }
    }
    /// Stops the running animation without its callback, and leaves the target as it looks when fully shown.
    virtual void Reset() = 0;

protected:
    void OnLoaded() override { Initialize(); }
    /// Runs as soon as the fields are filled, so that an element that was never shown can animate.
    virtual void Initialize() {}
    virtual void OnActivate(Callback endCallback) = 0;
    virtual void OnDeactivate(Callback endCallback) = 0;

    engine::Ref<engine::Object> AnimationTarget;
};

} // namespace quendrix::navigation
