#pragma once

#include <string>
#include <variant>

#include "engine/values/ordered_map.h"

namespace quendrix::services {

using EventValue = std::variant<int, float, double, std::string>;
/// What an analytics event carries, in the order in which it was added.
using EventParameters = engine::OrderedMap<std::string, EventValue>;
using EventTexts = engine::OrderedMap<std::string, std::string>;

/// Numbers are written alike in every language.
std::string ToText(const EventValue& value);

} // namespace quendrix::services
