/*
 * Reads the bonuses of an equipment set; a bonus that the data leaves out keeps its default of
 * zero.
 */
#include "progression/customization/customizations_set.h"

#include "engine/assets/fields.h"

namespace quendrix::progression {

void SetBonuses::Describe(engine::Fields& fields) {
    fields.Optional("agility", AgilityBonus);
    fields.Optional("strength", StrengthBonus);
    fields.Optional("shootingPower", ShootingPowerBonus);
    fields.Optional("speed", SpeedBonus);
    fields.Optional("income", IncomeBonus);
}

} // namespace quendrix::progression
