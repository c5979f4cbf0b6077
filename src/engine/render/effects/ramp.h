#pragma once

#include <vector>

#include "engine/assets/fields.h"

namespace quendrix::engine {

/// Values spread evenly over 0..1, with straight lines between them. Authored as a list of at least one.
template <class T>
struct Ramp {
    std::vector<T> values;

    T At(float t) const {
        const float place = Clamp01(t) * static_cast<float>(values.size() - 1);
        const auto index = static_cast<size_t>(place);
        return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index));
    }
};

template <class T>
void Decode(const Field& field, Ramp<T>& ramp) {
    Decode(field, ramp.values);
    if (ramp.values.empty()) {
        field.Fail("expected at least one value");
    }
}

} // namespace quendrix::engine
