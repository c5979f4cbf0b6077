#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace quendrix::bench {

/// The figures measured so far, by their key in bench.json, with a word on how each was taken.
struct Figure {
    double value;
    std::string note;
    /// False for those that were printed in a table of their own.
    bool listed = true;
};
std::map<std::string, Figure>& Figures();

inline double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// The value below which the share of the values lies.
inline double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
    return values[std::min(index, values.size() - 1)];
}

/// How many times the process's own code has allocated on the calling thread since it started.
int64_t Allocations();

/// Of this process, from /proc: the resident set now and at its highest.
double ResidentMib();
double PeakResidentMib();

} // namespace quendrix::bench
