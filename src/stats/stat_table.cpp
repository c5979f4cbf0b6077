/*
 * Holds the non-template half of StatTable::Add, which turns a refused duplicate key into an
 * exception naming that key.
 */
#include "stats/stat_table.h"

#include <stdexcept>

#include <fmt/format.h>

namespace quendrix::stats {

void StatTable::Insert(std::string_view key, std::shared_ptr<BaseStat> stat) {
    if (!TryAdd(std::string(key), std::move(stat))) {
        throw std::invalid_argument(fmt::format("The stat {} is in the table twice", key));
    }
}

} // namespace quendrix::stats
