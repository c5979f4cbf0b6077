#pragma once

#include <cstdint>
#include <string_view>

#include "stats/stat_table.h"

namespace quendrix::stats {

/// The registry of values that last only as long as the application: never loaded, saved or exported. It fails as
/// `PlayerStats` does.
class TempStats {
public:
    /// Keeps the table itself, which must last as long as the application.
    static void Initialize(StatTable& stats);

    static BaseStat& Stat(std::string_view statKey) { return *Table().At(statKey); }

    template <class T>
    static StatValue<T> Get(std::string_view statKey) {
        return Stat(statKey).Get<T>();
    }
    template <class T>
    static void Set(std::string_view statKey, const T& value) {
        Stat(statKey).Set(value);
    }

    /// For int, float and 64-bit stats; any other `T` throws InvalidCastException.
    template <class T>
    static T GetMin(std::string_view statKey) {
        if constexpr (kHasBounds<T>) {
            return Table().Number<T>(statKey).Min();
        }
        throw InvalidCastException();
    }
    template <class T>
    static T GetMax(std::string_view statKey) {
        if constexpr (kHasBounds<T>) {
            return Table().Number<T>(statKey).Max();
        }
        throw InvalidCastException();
    }

private:
    template <class T>
    static constexpr bool kHasBounds = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, std::int64_t>;

    static const StatTable& Table();
};

} // namespace quendrix::stats
