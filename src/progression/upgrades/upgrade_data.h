#pragma once

#include <functional>
#include <string>

namespace quendrix::progression {

struct UpgradeData;

/// The tracks of the new upgrade system.
enum class UpgradeType { Speed, Strength, Income };
enum class UpgradePaymentType { Priced, Rewarded, Free, Maxed };

/// Gets the fresh offer after a success, and the unchanged one after a failure.
using UpgradeOperationHandler = std::function<void(const UpgradeData& upgrade, bool upgradeResult)>;
/// `onComplete` may be empty.
using UpgradeDelegate = std::function<void(UpgradeData upgrade, const UpgradeOperationHandler& onComplete)>;

/// An offer of the next step of one upgrade. Take it with `offer.UpgradeMethod(offer, onComplete)`, which does not
/// look at `MaxLevel`.
struct UpgradeData {
    UpgradeDelegate UpgradeMethod;
    /// "Speed", "ShootingPower", "Agility", "Strength" or "Income": the stem of its terms, icon and analytics event.
    std::string UpgradeId;
    int Level = 0;
    int MaxLevel = 0;
    float Price = 0;
    progression::UpgradeType UpgradeType = progression::UpgradeType::Speed;
    progression::UpgradePaymentType UpgradePaymentType = progression::UpgradePaymentType::Priced;
    /// Builds the offer again from the same levels. Empty in the old system.
    std::function<UpgradeData(bool isFree)> NewUpgradeRequestHandler;
};

} // namespace quendrix::progression
