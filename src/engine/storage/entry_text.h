#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/preferences.h"

/// How a preference is written in the save file. Existing saves rely on these forms.
namespace quendrix::engine {

/// The type's name, a colon and the value: "int32:5".
std::string WriteEntry(const Preferences::Value& value);
std::optional<Preferences::Value> ReadEntry(std::string_view text);

/// Base64 of a checksum and the scrambled text. Both depend on the key, so an entry cannot be copied to another.
std::string Obscure(std::string_view key, std::string_view text);
/// None when the entry was damaged or edited.
std::optional<std::string> Reveal(std::string_view key, std::string_view obscured);

} // namespace quendrix::engine
