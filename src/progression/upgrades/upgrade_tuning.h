#pragma once

#include <vector>

namespace quendrix::engine {
class JsonMembers;
}

namespace quendrix::progression {

struct UpgradeMetaDataEntry {
    /// For each level.
    float effect = 0;
    /// Multiplies the old system's prices.
    float priceFactor = 0;

    void Set(float newEffect, float newPriceFactor) { *this = {newEffect, newPriceFactor}; }
    void DescribeJson(engine::JsonMembers& members);
};

struct UpgradesMetaData {
    UpgradeMetaDataEntry speed;
    UpgradeMetaDataEntry shootingPower;
    UpgradeMetaDataEntry agility;
    UpgradeMetaDataEntry strength;
    UpgradeMetaDataEntry income;

    void DescribeJson(engine::JsonMembers& members);
};

/// The old system's price of the step after each level.
struct UpgradeBasePrices {
    std::vector<float> PriceList;

    int Count() const { return static_cast<int>(PriceList.size()); }
    /// 0 outside the list.
    float operator[](int level) const { return level >= 0 && level < Count() ? PriceList[level] : 0; }
    void DescribeJson(engine::JsonMembers& members);
};

} // namespace quendrix::progression
