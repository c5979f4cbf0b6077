/*
 * Implements construction, clamping and writing for the single-value stats. Every Write passes its
 * std::any through ValidateType, returns false if the value would not change, and otherwise stores
 * it before calling MarkChanged, so the new value is already readable by then.
 */
#include "stats/value_stats.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/math.h"
#include "engine/values/number_text.h"

namespace quendrix::stats {
namespace {

template <class T>
std::string NumberText(T value, const engine::Culture& culture) {
    if constexpr (std::is_floating_point_v<T>) {
        return engine::FormatGeneral(value, culture);
    } else {
        return std::to_string(value);
    }
}

/// A NaN differs even from itself, so writing one is always a change.
template <class T>
bool IsSame(T a, T b) {
    // For floats this amounts to equality, as two different floats are at least that far apart.
    if constexpr (std::is_floating_point_v<T>) {
        return std::abs(a - b) < std::numeric_limits<float>::denorm_min();
    } else {
        return a == b;
    }
}

} // namespace

// Clamped reads both bounds, so `_min` and `_max` must stay declared before `_current`.
template <class T>
NumberStat<T>::NumberStat(T min, T max, T current, bool syncRemote)
    : BaseStat(syncRemote), _min(min), _max(max), _current(Clamped(current)) {}

template <class T>
std::string NumberStat<T>::StringValue() const {
    return NumberText(Current(), engine::Culture::Invariant());
}

template <class T>
bool NumberStat<T>::Write(const std::any& value) {
    const T clamped = Clamped(ValidateType<T>(value));
    // Compared after clamping: with bounds of 0 to 100 and a current 100, writing 150 changes
    // nothing.
    if (IsSame(clamped, Current())) {
        return false;
    }
    _current.Set(clamped);
    return MarkChanged();
}

template <class T>
T NumberStat<T>::Clamped(T value) const {
    if (!std::same_as<T, float> && Max() < Min()) {
        const engine::Culture& culture = engine::Culture::Current();
        throw std::invalid_argument(
            fmt::format("'{0}' cannot be greater than {1}.", NumberText(Min(), culture), NumberText(Max(), culture)));
    }
    return engine::Clamp(value, Min(), Max());
}

// The template bodies live in this file, so a new number type needs its line here to link.
template class NumberStat<std::uint8_t>;
template class NumberStat<std::int16_t>;
template class NumberStat<std::uint16_t>;
template class NumberStat<std::int32_t>;
template class NumberStat<std::uint32_t>;
template class NumberStat<std::int64_t>;
template class NumberStat<std::uint64_t>;
template class NumberStat<float>;
template class NumberStat<double>;

bool BoolStat::Write(const std::any& value) {
    const bool flag = ValidateType<bool>(value);
    if (flag == Current()) {
        return false;
    }
    _current.Set(flag);
    return MarkChanged();
}

bool DateStat::Write(const std::any& value) {
    // Only ticks are compared, so a date that differs in kind alone is no change.
    const std::int64_t ticks = ValidateType<engine::DateTime>(value).Ticks();
    if (ticks == Current()) {
        return false;
    }
    _current.Set(ticks);
    return MarkChanged();
}

bool StringStat::Write(const std::any& value) {
    const auto& text = ValidateType<std::string>(value);
    if (text == Current()) {
        return false;
    }
    SetCurrent(text);
    return MarkChanged();
}

} // namespace quendrix::stats
