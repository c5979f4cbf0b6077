/*
 * Sets up coin counters and feeds them whole amounts.
 */
#include "screens/currency/coin_counter.h"

#include "engine/core/math.h"
#include "engine/values/number_text.h"

namespace quendrix::screens {

navigation::KivNumber MakeCoinCounter(engine::Ref<engine::Label> label) {
    return {std::move(label), [](double amount) { return engine::FormatN0(amount); }, 1.5F, 0.5F, 1};
}

std::int64_t WholeCoins(float amount) {
    constexpr float kLimit = 1e18F;
    // Converting NaN or an oversized float to an integer is undefined, hence the test and the
    // limit, which fits 64 bits.
    return std::isnan(amount) ? 0 : static_cast<std::int64_t>(engine::Clamp(amount, -kLimit, kLimit));
}

void CountCoins(navigation::KivNumber& counter, float from, float to) {
    counter.ClearAllAnimations();
    // Sets the starting point for the count that follows.
    counter.SetCurrent(WholeCoins(from));
    counter.ChangeTo(WholeCoins(to));
}

} // namespace quendrix::screens
