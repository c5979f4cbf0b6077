/*
 * Turns a stat into JSON text.
 */
#include "stats/base_stat_converter.h"

#include "engine/json/json.h"
#include "stats/stat_visit.h"

namespace quendrix::stats {
namespace {

bool IsJsonContainer(const std::string& text) {
    const std::optional<engine::Json> json = engine::Json::TryParse(text);
    return json && (json->IsObject() || json->IsArray());
}

} // namespace

std::string BaseStatConverter::WriteJson(const BaseStat& value) {
    // A text stat that holds {"a":1} is written without quotes. One that holds 12 parses as a
    // number, not a container, and so becomes the string "12".
    if (const auto* text = dynamic_cast<const StringStat*>(&value); text && IsJsonContainer(text->Current())) {
        return text->Current();
    }
    return VisitStat(value, [](const auto& stat) { return engine::Json(stat.Current()).ToString(); });
}

} // namespace quendrix::stats
