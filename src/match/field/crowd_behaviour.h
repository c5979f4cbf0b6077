#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace quendrix::match {

/// Makes the crowd of its object's renderer jump at a goal, and settle again to its authored `cheer`.
class CrowdBehaviour final : public engine::Component {
private:
    void OnCreate() override;
    void OnGoalScored();

    float _restingCheer = 0;
    engine::Tween _settling;
};

} // namespace quendrix::match
