#pragma once

#include <string>

namespace quendrix::engine {
class Fields;
}

namespace quendrix::progression {

struct BallItemData;
struct HatItemData;
struct UniformItemData;

/// What a full equipment set adds to each upgrade's effect, as fractions.
struct SetBonuses {
    float AgilityBonus = 0;
    float StrengthBonus = 0;
    float ShootingPowerBonus = 0;
    float SpeedBonus = 0;
    float IncomeBonus = 0;

    void Describe(engine::Fields& fields);
    bool operator==(const SetBonuses&) const = default;
};

/// The items that a side wears, and what they give together.
struct CustomizationsSet {
    /// Empty when the items form no set.
    std::string SetName;
    const UniformItemData* Uniform = nullptr;
    const BallItemData* Ball = nullptr;
    const HatItemData* Hat = nullptr;
    progression::SetBonuses SetBonuses;

    bool operator==(const CustomizationsSet&) const = default;
};

} // namespace quendrix::progression
