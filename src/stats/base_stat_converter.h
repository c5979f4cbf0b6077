#pragma once

#include <string>

namespace quendrix::stats {

class BaseStat;

/// Writes a stat as the bare value that the server keeps. It does not read: the registry does that, by key.
class BaseStatConverter {
public:
    /// A date is its ticks, and a whole float ends in ".0". A text that is one complete JSON object or array is
    /// written as it stands, so that it nests; any other text is a JSON string.
    static std::string WriteJson(const BaseStat& value);
};

} // namespace quendrix::stats
