#pragma once

#include <cstdint>

#include "navigation/kiv_number.h"

namespace quendrix::screens {

/// The counter that every coin amount uses: 1.5 s up, 0.5 s down, with commas in every language.
navigation::KivNumber MakeCoinCounter(engine::Ref<engine::Label> label);

/// Drops the fraction, and stops at what a counter can hold.
std::int64_t WholeCoins(float amount);

/// Drops what the counter was doing and counts between two amounts.
void CountCoins(navigation::KivNumber& counter, float from, float to);

} // namespace quendrix::screens
