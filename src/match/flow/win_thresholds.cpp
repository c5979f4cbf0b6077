/*
 * Parses a table of levels and wins from text and looks up the wins for a given level.
 */
#include "match/flow/win_thresholds.h"

#include "engine/values/number_text.h"
#include "engine/values/strings.h"

namespace quendrix::match {

void WinThresholds::Read(std::string_view text) {
    std::vector<Threshold> thresholds;
    for (const std::string& pair : engine::Split(engine::ReplaceAll(text, " ", ""), ',')) {
        const std::vector<std::string> halves = engine::Split(pair, ':');
        if (halves.size() < 2) {
            return;
        }
        const std::optional<int> level = engine::ParseInteger(halves[0]);
        const std::optional<int> wins = engine::ParseInteger(halves[1]);
        if (!level || !wins) {
            return;
        }
        thresholds.push_back({*level, *wins});
    }
    _thresholds = std::move(thresholds);
}

int WinThresholds::WinsFor(int level) const {
    // Relies on ascending levels, an order that Read does not check. In the default table level 45
    // is not below 30 but is below 60, so the pair at 30 gives 6 wins; level 60 runs past the loop
    // and gets 8.
    for (std::size_t next = 1; next < _thresholds.size(); ++next) {
        if (level < _thresholds[next].level) {
            return _thresholds[next - 1].wins;
        }
    }
    return _thresholds.back().wins;
}

} // namespace quendrix::match
