#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace quendrix::navigation {

/// Rolls like a slot machine: the shown element moves on by one slot while the waiting one takes its place.
template <class T>
class SwapAnimationBehaviour : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("primaryElement", _primary);
        fields.Required("secondaryElement", _secondary);
    }

    /// The one that is shown.
    T& PrimaryElement() const { return *_primary; }
    /// The one that waits: put the next content on it before each run.
    T& SecondaryElement() const { return *_secondary; }

    /// The two have changed roles by the time `onComplete` is called. The last run overshoots a little.
    void Run(float duration, std::function<void()> onComplete, bool isLast) {
        const engine::Ease ease = isLast ? engine::Ease::OutBack : engine::Ease::Linear;
        const engine::Vec2 exit = _primaryInitialPosition + (_primaryInitialPosition - _secondaryInitialPosition);
        engine::TweenLocalPosition(_primary->GetObject(), {exit, 0}, duration).SetEase(ease);
        engine::TweenLocalPosition(_secondary->GetObject(), {_primaryInitialPosition, 0}, duration)
            .SetEase(ease)
            .OnComplete(this, [this, onComplete = std::move(onComplete)] {
                _primary->GetObject().SetLocalPosition({_secondaryInitialPosition, 0});
                SwapElements();
                if (onComplete) {
                    onComplete();
                }
            });
    }

private:
    void OnCreate() override {
        _primaryInitialPosition = _primary->GetObject().LocalPosition();
        _secondaryInitialPosition = _secondary->GetObject().LocalPosition();
    }
    void SwapElements() { std::swap(_primary, _secondary); }

    engine::Ref<T> _primary;
    engine::Ref<T> _secondary;
    engine::Vec2 _primaryInitialPosition{0};
    engine::Vec2 _secondaryInitialPosition{0};
};

class SwapImageAnimationBehaviour final : public SwapAnimationBehaviour<engine::Image> {};
class SwapTextAnimationBehaviour final : public SwapAnimationBehaviour<engine::Label> {};

} // namespace quendrix::navigation
