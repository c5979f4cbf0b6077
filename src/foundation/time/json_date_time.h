#pragma once

#include <cstdint>

#include "engine/values/date_time.h"

namespace quendrix::engine {
class JsonMembers;
}

namespace quendrix::foundation {

/// A date that travels in JSON as {"value": file time}: ticks of 100 ns since 1601-01-01 00:00 UTC.
struct JsonDateTime {
    /// A local date is converted; any other is taken as UTC. Throws std::out_of_range for one before 1601.
    static JsonDateTime FromDateTime(engine::DateTime date);
    /// In UTC. Throws std::out_of_range for a negative value, or one past the end of the calendar.
    engine::DateTime ToDateTime() const;

    void DescribeJson(engine::JsonMembers& members);
    bool operator==(const JsonDateTime&) const = default;

    std::int64_t value = 0;
};

} // namespace quendrix::foundation
