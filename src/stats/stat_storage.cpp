/*
 * Converts single stats between their live objects and two outside forms: entries in the obscured
 * preferences and plain text. VisitStat recovers the concrete class, and from it Plain and Entry
 * fix the types to store, look up and parse. Both load paths end in Populate, which either swaps
 * the object in the slot or lets a collection rebuild itself. The store path reports bad data by
 * returning false, while the text path throws engine::JsonError.
 */
#include "stats/stat_storage.h"

#include <cmath>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "engine/json/json.h"
#include "engine/storage/preferences.h"
#include "engine/values/number_text.h"
#include "stats/stat_visit.h"

namespace quendrix::stats {
namespace {

/// The plain form of a stat's value: a date's is its ticks, and a collection's its text.
template <class Stat>
using Plain = decltype(std::declval<Stat>().Current());

/// The store has no narrow integers.
template <class T>
constexpr bool kIsNarrow = std::is_integral_v<T> && !std::same_as<T, bool> && sizeof(T) < sizeof(std::int32_t);
// The type an entry has in the store: a std::uint8_t of 200 is written and looked up as the
// std::int32_t 200. Saving and loading must agree on it.
template <class T>
using Entry = std::conditional_t<kIsNarrow<T>, std::int32_t, T>;

void RefuseToLoadUnsupported(const BaseStat& stat) {
    if (stat.GetStatType() == typeid(std::uint64_t)) {
        throw InvalidCastException(
            fmt::format("Wrong Type {} in default player data dictionary ", engine::TypeName(stat.GetStatType())));
    }
}

// Takes the stat class and not just its plain type, because DateStat and LongStat both hold
// std::int64_t but only dates have calendar limits.
template <class Stat>
bool IsInRange(const Entry<Plain<Stat>>& entry) {
    if constexpr (kIsNarrow<Plain<Stat>>) {
        // An entry of 300 for a byte stat is refused here; the later cast would turn it into 44.
        return std::in_range<Plain<Stat>>(entry);
    } else if constexpr (std::is_floating_point_v<Plain<Stat>>) {
        // No play makes one: the clamp into the bounds would turn it into a number that nobody earned.
        return std::isfinite(entry);
    } else if constexpr (std::same_as<Stat, DateStat>) {
        return entry >= DateStat::Min() && entry <= DateStat::Max();
    }
    return true;
}

// Text is passed through unparsed, so a collection's errors show up only later, in Reconstruct.
template <class T>
std::optional<T> LoadValueFromJsonString(const std::string& text) {
    if constexpr (std::same_as<T, std::string>) {
        return text;
    } else if constexpr (std::same_as<T, bool>) {
        return engine::ParseBool(text);
    } else if constexpr (std::same_as<T, float>) {
        return engine::ParseFloat(text);
    } else if constexpr (std::same_as<T, double>) {
        return engine::ParseDouble(text);
    } else {
        return engine::ParseInteger<T>(text);
    }
}

/// `old` is the stat in `slot`, and is gone afterwards unless it is a collection.
template <class Stat>
void Populate(std::shared_ptr<BaseStat>& slot, const Stat& old, const Plain<Stat>& value) {
    if constexpr (std::same_as<Stat, StringStat>) {
        if (old.GetStatType() != typeid(std::string)) {
            // A collection keeps its object, so pointers to it stay valid across a load.
            static_cast<StringStat&>(*slot).Reconstruct(value, old.SyncRemote());
            return;
        }
    }
    if constexpr (std::same_as<Stat, NumberStat<Plain<Stat>>>) {
        // The new stat is fully built from `old` before the assignment releases it. Its
        // constructor clamps, so 150 loaded into bounds of 1 to 100 becomes 100.
        slot = std::make_shared<Stat>(old.Min(), old.Max(), value, old.SyncRemote());
    } else {
        slot = std::make_shared<Stat>(value, old.SyncRemote());
    }
}

} // namespace

void SaveToStore(std::string_view statKey, const BaseStat& stat) {
    if (stat.GetStatType() == typeid(std::uint64_t)) {
        throw InvalidCastException();
    }
    VisitStat(stat, [&]<class Stat>(const Stat& typed) {
        engine::Preferences::Obscured().Set(statKey, Entry<Plain<Stat>>{typed.Current()});
    });
}

bool PopulateFromStore(std::string_view statKey, std::shared_ptr<BaseStat>& stat) {
    RefuseToLoadUnsupported(*stat);
    return VisitStat(*stat, [&]<class Stat>(const Stat& old) {
        const auto entry = engine::Preferences::Obscured().Find<Entry<Plain<Stat>>>(statKey);
        // A missing entry ends here too, leaving the stat as it was.
        if (!entry || !IsInRange<Stat>(*entry)) {
            return false;
        }
        try {
            Populate(stat, old, static_cast<Plain<Stat>>(*entry));
            return true;
        } catch (const engine::JsonError&) {
            return false;
        }
    });
}

std::string TextFormOf(const engine::Json& value) {
    // Without the ".0" of its JSON, a whole float also fits an integer stat.
    return value.IsNumber() && !value.IsInteger() ? fmt::format("{}", value.AsDouble()) : value.ToPlainText();
}

void PopulateFromText(const std::string& text, std::shared_ptr<BaseStat>& stat) {
    RefuseToLoadUnsupported(*stat);
    VisitStat(*stat, [&]<class Stat>(const Stat& old) {
        const auto value = LoadValueFromJsonString<Plain<Stat>>(text);
        if (!value) {
            throw engine::JsonError(
                fmt::format("'{}' is not a value of type {}.", text, engine::TypeName(old.GetStatType())));
        }
        Populate(stat, old, *value);
    });
}

} // namespace quendrix::stats
