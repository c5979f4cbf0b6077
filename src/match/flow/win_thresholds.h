#pragma once

#include <string_view>
#include <vector>

namespace quendrix::match {

/// How many wins complete a level.
class WinThresholds {
public:
    /// Reads pairs of a first level and its wins, "1:1, 2:2". A text with any bad pair changes nothing.
    void Read(std::string_view text);
    /// A level below the first pair's gets that pair's wins.
    int WinsFor(int level) const;

private:
    struct Threshold {
        int level;
        int wins;
    };

    std::vector<Threshold> _thresholds{{0, 4}, {30, 6}, {60, 8}};
};

} // namespace quendrix::match
