#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "navigation/kiv_number.h"

namespace quendrix::screens {

/// A counter of earned coins or points, which its screen drives.
class RewardIncrementBehaviour final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Writes the label at any time, and leaves the counter's own value alone.
    void SetEarnedCoin(float earnedCoin);
    /// Does nothing until it has been switched on or given an amount.
    void UpdateCurrency(float from, float to);
    navigation::KivNumber& Counter();

private:
    void OnCreate() override { Counter(); }
    void OnUpdate() override { Counter().Update(); }

    engine::Ref<engine::Label> _incrementedRewardText;
    std::optional<navigation::KivNumber> _currencyPanNumber;
};

} // namespace quendrix::screens
