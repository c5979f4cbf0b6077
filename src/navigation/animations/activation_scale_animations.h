#pragma once

#include "engine/tween/tween.h"
#include "navigation/animations/activation_animation_behaviour.h"

namespace quendrix::navigation {

/// Grows the target from small to its default scale, and shrinks it back.
class ActivationScaleAnimationBehaviour : public ActivationAnimationBehaviour {
public:
    void Describe(engine::Fields& fields) override;
    void Reset() override;

protected:
    /// The fields that tune the motion, all optional.
    void DescribeMotion(engine::Fields& fields);
    void OnActivate(Callback endCallback) override;
    void OnDeactivate(Callback endCallback) override;
    /// Replaces the running animation.
    void Scale(const engine::Vec3& from, const engine::Vec3& to, float seconds, engine::Ease ease, Callback then);

    engine::Vec3 DefaultScale{1};
    engine::Vec3 _scaleSmall{0.6F, 0.6F, 1};
    engine::Ease _easeOpen = engine::Ease::OutBack;

private:
    float _animationDuration = 0.3F;
    engine::Ease _easeClose = engine::Ease::InBack;
    engine::Tween _activeAnimation;
    /// An animation has touched the target's scale since the last reset.
    bool _scaled = false;
};

/// Grows past the default scale first, and then settles.
class ActivationScaleExaggeratedAnimationBehaviour final : public ActivationScaleAnimationBehaviour {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnActivate(Callback endCallback) override;

    engine::Vec3 _scaleIncreased{1};
    engine::Ease _easeOpenDecrease = engine::Ease::InBack;
};

/// Animates the container of its object's `ButtonElement`, whose authored scale is the default one.
class ButtonActivationScaleAnimationBehaviour final : public ActivationScaleAnimationBehaviour {
public:
    void Describe(engine::Fields& fields) override { DescribeMotion(fields); }

private:
    void Initialize() override;
};

/// Pops its object in whenever that is switched on, and keeps its engine button from being pressed meanwhile.
class ViewTriggerAnimationElement final : public engine::Component {
private:
    void OnEnable() override;
};

} // namespace quendrix::navigation
