/*
 * Ties the five places of the lineup to the field names of a preset, marking all five as required,
 * so that no place is left optional.
 */
#include "characters/boids/team_preset.h"

#include "characters/boids/boid_behaviour_config.h"
#include "engine/assets/assets.h"

namespace quendrix::characters {

void TeamPreset::Describe(engine::Fields& fields) {
    fields.Required("leftAttacker", LeftAttackerConfig);
    fields.Required("rightAttacker", RightAttackerConfig);
    fields.Required("leftDefender", LeftDefenderConfig);
    fields.Required("centerDefender", CenterDefenderConfig);
    fields.Required("rightDefender", RightDefenderConfig);
}

} // namespace quendrix::characters
