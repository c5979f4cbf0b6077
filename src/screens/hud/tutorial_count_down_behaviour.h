#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace quendrix::engine {
class Label;
}

namespace quendrix::screens {

/// Lets the label on its object pale to white once a second, through a countdown.
class TutorialCountDownBehaviour final : public engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Label> _countDownText;
    engine::Color _initialColor;
    engine::Tween _countDownTween;
};

} // namespace quendrix::screens
