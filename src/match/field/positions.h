#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quendrix::match {

/// The five places of a team's lineup. Left is towards -x for both sides.
struct Positions {
    engine::Ref<engine::Object> LeftAttack;
    engine::Ref<engine::Object> RightAttack;
    engine::Ref<engine::Object> LeftDefense;
    engine::Ref<engine::Object> CenterDefense;
    engine::Ref<engine::Object> RightDefense;

    void Describe(engine::Fields& fields);
};

/// One layout of the home side at kick-off. The lineup's places are among the spawn points.
struct PositionSets {
    std::vector<engine::Ref<engine::Object>> HomeSpawnPointsForward;
    std::vector<engine::Ref<engine::Object>> HomeSpawnPointsDefense;
    Positions Lineup;

    void Describe(engine::Fields& fields);
};

} // namespace quendrix::match
