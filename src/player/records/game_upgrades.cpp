/*
 * Ties the five upgrade levels to one-letter JSON keys, used alike for reading and writing;
 * StrengthLevel goes under "h".
 */
#include "player/records/game_upgrades.h"

#include "engine/json/serializer.h"

namespace quendrix::player {

void GameUpgrades::DescribeJson(engine::JsonMembers& members) {
    members.Add("s", SpeedLevel);
    members.Add("p", ShootingPowerLevel);
    members.Add("a", AgilityLevel);
    members.Add("h", StrengthLevel);
    members.Add("i", IncomeLevel);
}

} // namespace quendrix::player
