/*
 * Formats a countdown in one of two forms, chosen by whether a full day is left.
 */
#include "leaderboards/screens/remaining_time.h"

#include <fmt/format.h>

#include "engine/text/localization.h"

namespace quendrix::leaderboards {

std::string RemainingTimeText(engine::TimeSpan remaining) {
    using engine::Localization;
    // A season already over would otherwise give negative parts.
    const engine::TimeSpan left = std::max(remaining, engine::TimeSpan());
    if (left.Days() > 0) {
        return Localization::Translate("LeagueTexts/CountdownText",
                                       {{"DAY", std::to_string(left.Days())}, {"HOUR", std::to_string(left.Hours())}});
    }
    // One hour, five minutes and nine seconds give 01:05:09, and five minutes alone 05:00.
    const std::string hours = left.Hours() > 0 ? fmt::format("{:02}:", left.Hours()) : "";
    return fmt::format("{}: {}{:02}:{:02}", Localization::Translate("Popups/RemainingTime"), hours, left.Minutes(),
                       left.Seconds());
}

} // namespace quendrix::leaderboards
