#pragma once

#include <string_view>

#include "stats/player_stats.h"
#include "stats/temp_stats.h"

namespace quendrix::stats {

/// Declares a key together with the class of its stat, so that a misspelt key or a wrong type does not compile:
///
///     constexpr StoredKey<IntStat> kLevel{"Level"};
///     constexpr StoredKey<ListStat<int>> kUnlockedHats{"UnlockedHats"};
///
///     table.Add(kLevel, 1, 100);
///     table.Add(kUnlockedHats, "[0]");
///
///     kLevel.Set(kLevel.Get() + 1);
///     kUnlockedHats.Get()->Add(7);
template <class StatClass, class Registry>
class StatKey {
public:
    using Stat = StatClass;
    using Value = typename StatClass::Value;

    constexpr explicit StatKey(std::string_view name) : _name(name) {}

    constexpr std::string_view Name() const { return _name; }

    StatValue<Value> Get() const { return Registry::template Get<Value>(_name); }
    void Set(const Value& value) const
        requires PlainValue<Value>
    {
        Registry::Set(_name, value);
    }
    /// A load replaces the stat and its event, so subscribe only once the registry is initialised.
    engine::Event<>& Changed() const { return Registry::Stat(_name).Changed(); }

private:
    std::string_view _name;
};

template <class StatClass>
using StoredKey = StatKey<StatClass, PlayerStats>;
template <class StatClass>
using TempKey = StatKey<StatClass, TempStats>;

} // namespace quendrix::stats
