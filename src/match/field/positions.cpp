/*
 * Binds the lineup's places and the spawn point lists to named fields, each of them required, with
 * the `Positions` nested under `lineup` in its set.
 */
#include "match/field/positions.h"

namespace quendrix::match {

void Positions::Describe(engine::Fields& fields) {
    fields.Required("leftAttack", LeftAttack);
    fields.Required("rightAttack", RightAttack);
    fields.Required("leftDefense", LeftDefense);
    fields.Required("centerDefense", CenterDefense);
    fields.Required("rightDefense", RightDefense);
}

void PositionSets::Describe(engine::Fields& fields) {
    fields.Required("forward", HomeSpawnPointsForward);
    fields.Required("defense", HomeSpawnPointsDefense);
    fields.Required("lineup", Lineup);
}

} // namespace quendrix::match
