#pragma once

namespace quendrix::engine {
class JsonMembers;
}

namespace quendrix::player {

/// The five upgrade levels of a player or a side.
struct GameUpgrades {
    int SpeedLevel = 0;
    int ShootingPowerLevel = 0;
    int AgilityLevel = 0;
    int StrengthLevel = 0;
    int IncomeLevel = 0;

    void DescribeJson(engine::JsonMembers& members);
    bool operator==(const GameUpgrades&) const = default;
};

} // namespace quendrix::player
