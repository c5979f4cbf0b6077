#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/json.h"

/// Differences between JSON documents, in the notation that the game's server applies:
///
///     [new]           added              {"name": delta}      members of an object
///     [old, new]      replaced           {"_t": "a", ...}     elements of an array: "_3" is removed from the old
///     [old, 0, 0]     removed                                 position 3, "3" is added or changed at the new one
///     [patch, 0, 2]   a long text, edited: "@@ -start,length +start,length @@", then percent-encoded lines that
///                     begin with "-" and "+". Positions count bytes from 1.
namespace quendrix::engine {

/// None for equal documents.
std::optional<Json> DiffJson(const Json& left, const Json& right);
/// Throws JsonError for a delta that is malformed or does not fit the document.
Json PatchJson(Json document, const Json& delta);

/// The same on texts. The delta is compact: removing white space from it would damage the strings it holds.
std::optional<std::string> DiffJsonText(std::string_view left, std::string_view right);
std::string PatchJsonText(std::string_view document, std::string_view delta);

} // namespace quendrix::engine
