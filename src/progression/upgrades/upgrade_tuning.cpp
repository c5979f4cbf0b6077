/*
 * Ties the fields of the upgrade tuning to the JSON keys that the settings use.
 */
#include "progression/upgrades/upgrade_tuning.h"

#include "engine/json/serializer.h"

namespace quendrix::progression {

void UpgradeMetaDataEntry::DescribeJson(engine::JsonMembers& members) {
    members.Add("effect", effect);
    members.Add("priceFactor", priceFactor);
}

void UpgradesMetaData::DescribeJson(engine::JsonMembers& members) {
    members.Add("speed", speed);
    members.Add("shootingPower", shootingPower);
    members.Add("agility", agility);
    members.Add("strength", strength);
    members.Add("income", income);
}

void UpgradeBasePrices::DescribeJson(engine::JsonMembers& members) {
    // ParsePrices wraps the price setting under this same key; change both together or the list is
    // not found.
    members.Add("priceList", PriceList);
}

} // namespace quendrix::progression
