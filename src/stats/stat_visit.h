#pragma once

#include "stats/value_stats.h"

namespace quendrix::stats {
namespace detail {

template <class Class, class... Others, class Visitor>
auto VisitAs(const BaseStat& stat, const Visitor& visit) {
    if constexpr (sizeof...(Others) == 0) {
        return visit(dynamic_cast<const Class&>(stat));
    } else {
        const auto* typed = dynamic_cast<const Class*>(&stat);
        return typed != nullptr ? visit(*typed) : VisitAs<Others...>(stat, visit);
    }
}

} // namespace detail

/// Calls `visit` with the stat as its own class; a collection stat comes as the `StringStat` that it is.
template <class Visitor>
auto VisitStat(const BaseStat& stat, const Visitor& visit) {
    return detail::VisitAs<IntStat, BoolStat, StringStat, FloatStat, DateStat, LongStat, ByteStat, DoubleStat,
                           ShortStat, UShortStat, UIntStat, ULongStat>(stat, visit);
}

} // namespace quendrix::stats
