/*
 * Shows earned coins on a label, either written at once or counted by a KivNumber that is made on
 * first need and then driven from OnUpdate.
 */
#include "screens/currency/reward_increment_behaviour.h"

#include "engine/ui/label.h"
#include "screens/currency/coin_counter.h"

namespace quendrix::screens {

void RewardIncrementBehaviour::Describe(engine::Fields& fields) {
    fields.Required("incrementedRewardText", _incrementedRewardText);
}

void RewardIncrementBehaviour::SetEarnedCoin(float earnedCoin) {
    _incrementedRewardText->SetText(Counter().Formatter()(earnedCoin));
}

void RewardIncrementBehaviour::UpdateCurrency(float from, float to) {
    if (_currencyPanNumber) {
        CountCoins(*_currencyPanNumber, from, to);
    }
}

// Made on demand, since SetEarnedCoin may need its formatter before OnCreate has run.
navigation::KivNumber& RewardIncrementBehaviour::Counter() {
    if (!_currencyPanNumber) {
        _currencyPanNumber = MakeCoinCounter(_incrementedRewardText);
    }
    return *_currencyPanNumber;
}

} // namespace quendrix::screens
