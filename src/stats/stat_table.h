#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/values/ordered_map.h"
#include "stats/value_stats.h"

namespace quendrix::stats {

/// Stats by key, in the order in which they are saved and exported. Looking up an unknown key with `At` throws
/// std::out_of_range.
class StatTable : public engine::OrderedMap<std::string, std::shared_ptr<BaseStat>> {
public:
    /// Makes the stat that a `StatKey` declares, from its constructor's arguments. Throws std::invalid_argument for a
    /// key that is already there.
    template <class Key, class... Arguments>
    void Add(const Key& key, Arguments&&... arguments) {
        Insert(key.Name(), std::make_shared<typename Key::Stat>(std::forward<Arguments>(arguments)...));
    }

    /// Throws InvalidCastException when the stat does not hold numbers of type `T`.
    template <class T>
    const NumberStat<T>& Number(std::string_view key) const {
        const auto* stat = dynamic_cast<const NumberStat<T>*>(At(key).get());
        return stat != nullptr ? *stat : throw InvalidCastException();
    }

private:
    void Insert(std::string_view key, std::shared_ptr<BaseStat> stat);
};

} // namespace quendrix::stats
