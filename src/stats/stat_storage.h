#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "stats/base_stat.h"

namespace quendrix::engine {
class Json;
}

/// Moves single stats to and from the obscured preference store, and from the server's copy. Loading puts a new,
/// clean stat with the same bounds in place of a value stat, and rebuilds a collection stat where it stands.
/// An unsigned 64-bit stat throws InvalidCastException.
namespace quendrix::stats {

void SaveToStore(std::string_view statKey, const BaseStat& stat);
/// False, and nothing changes, when the entry is unreadable, of another type or outside its type's range.
bool PopulateFromStore(std::string_view statKey, std::shared_ptr<BaseStat>& stat);

/// What `PopulateFromText` takes for a value of the player data. A null throws engine::JsonError.
std::string TextFormOf(const engine::Json& value);
/// Throws engine::JsonError, and nothing changes, when the text is not a value of the stat's type.
void PopulateFromText(const std::string& text, std::shared_ptr<BaseStat>& stat);

} // namespace quendrix::stats
