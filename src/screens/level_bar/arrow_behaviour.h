#pragma once

#include "engine/scene/component.h"

namespace quendrix::screens {

class LevelBarElement;

/// A pointer that rides the edge of a level bar's fill. It belongs beside the bar's root, anchored at its middle.
class ArrowBehaviour final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Snap();

private:
    void OnCreate() override;
    void OnEnable() override { Snap(); }

    void StartMoving();
    void StopMoving();
    engine::Routine Move();

    engine::Ref<LevelBarElement> _levelBarElement;
    float _offsetArrow = 6;
    engine::RoutineHandle _moving;
};

} // namespace quendrix::screens
