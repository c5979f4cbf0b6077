#include "foundation/time/json_date_time.h"

#include <stdexcept>

#include "engine/json/serializer.h"

namespace quendrix::foundation {
namespace {

constexpr std::int64_t kTicksBefore1601 = 504'911'232'000'000'000;
constexpr const char* kInvalid = "Not a valid file time.";

} // namespace

JsonDateTime JsonDateTime::FromDateTime(engine::DateTime date) {
    const engine::DateTime utc = date.Kind() == engine::DateKind::Local ? date.ToUniversalTime() : date;
    if (utc.Ticks() < kTicksBefore1601) {
        throw std::out_of_range(kInvalid);
    }
    return {utc.Ticks() - kTicksBefore1601};
}

engine::DateTime JsonDateTime::ToDateTime() const {
    if (value < 0 || value > engine::DateTime::kMaxTicks - kTicksBefore1601) {
        throw std::out_of_range(kInvalid);
    }
    return engine::DateTime(value + kTicksBefore1601, engine::DateKind::Utc);
}

void JsonDateTime::DescribeJson(engine::JsonMembers& members) {
    members.Add("value", value);
}

} // namespace quendrix::foundation
