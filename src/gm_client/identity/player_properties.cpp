/*
 * Keeps the player's server-defined properties by key and sends changes to the server. CopyFrom
 * fills the map, and TrySetPlayerProperty can only change keys that are in it, after Misfit has
 * compared the JSON value with the declared type. Values are held as plain text, which the typed
 * getters parse on each read.
 */
#include "gm_client/identity/player_properties.h"

#include <fmt/format.h>

#include "engine/values/number_text.h"
#include "gm_client/zan_gm.h"

namespace quendrix::gm_client {
namespace {

/// What the value is, when the declared type does not take it.
std::optional<std::string_view> Misfit(const engine::Json& value, std::string_view dataType) {
    // Empty when the value fits, so a result always means a refusal.
    const auto unless = [](bool fits, std::string_view kind) { return fits ? std::nullopt : std::optional(kind); };
    if (value.IsBool()) {
        return unless(dataType == "boolean", "boolean");
    }
    // An integer outside the 32-bit range, such as 3000000000, does not parse here and falls
    // through to the last line, where no declared type takes it.
    if (value.IsInteger() && engine::ParseInteger(value.ToPlainText())) {
        return unless(dataType == "int", "integer");
    }
    if (value.IsString()) {
        return unless(dataType == "string" || dataType == "json", "string");
    }
    return "type";
}

} // namespace

void ZanGmPlayerProperty::DescribeJson(engine::JsonMembers& members) {
    members.Add("playerPropertyId", playerPropertyId);
    members.Add("playerPropertyKey", playerPropertyKey);
    members.Add("playerPropertyValue", playerPropertyValue);
    members.Add("playerPropertyDataType", playerPropertyDataType);
}

void ZanGmPlayerProperties::CopyFrom(const std::vector<ZanGmPlayerProperty>& available,
                                     const std::vector<ZanGmPlayerProperty>& current) {
    _currentPlayerProperties.Clear();
    for (const ZanGmPlayerProperty& property : current) {
        // TryAdd keeps the entry that is already there, which is why the current properties have
        // to go in before the available ones.
        _currentPlayerProperties.TryAdd(property.playerPropertyKey, property);
    }
    // Taken by copy, because the value is cleared before the insert. A key that is also among the
    // current ones keeps its value, and one found only here is added without a value.
    for (ZanGmPlayerProperty property : available) {
        property.playerPropertyValue.reset();
        _currentPlayerProperties.TryAdd(property.playerPropertyKey, property);
    }
}

bool ZanGmPlayerProperties::TrySetPlayerProperty(std::string_view key, const engine::Json& value) {
    ZanGmPlayerProperty* property = _currentPlayerProperties.Find(key);
    if (property == nullptr) {
        _log.Error(fmt::format("User property with key {} does not exist in CurrentPlayerProperties.", key));
        return false;
    }
    if (const auto kind = Misfit(value, property->playerPropertyDataType)) {
        _log.Error(fmt::format("Property is not a valid {}.", *kind));
        return false;
    }
    // Kept before it is sent, so the getters return the new value without waiting for the server.
    property->playerPropertyValue = value.ToPlainText();
    ZanGm::SendPlayerProperty(property->playerPropertyId, *property->playerPropertyValue);
    return true;
}

bool ZanGmPlayerProperties::TryGetPlayerProperty(std::string_view key, std::optional<std::string>& value) const {
    const ZanGmPlayerProperty* property = _currentPlayerProperties.Find(key);
    value = property != nullptr ? property->playerPropertyValue : std::nullopt;
    return property != nullptr;
}

bool ZanGmPlayerProperties::TryGetPlayerProperty(std::string_view key, bool& value) const {
    std::optional<std::string> text;
    const bool isKnown = TryGetPlayerProperty(key, text);
    value = engine::ParseBool(text.value_or("")).value_or(false);
    return isKnown;
}

// The result tells only whether the key is known. A property that holds "abc" gives 0 and still
// returns true.
bool ZanGmPlayerProperties::TryGetPlayerProperty(std::string_view key, int& value) const {
    std::optional<std::string> text;
    const bool isKnown = TryGetPlayerProperty(key, text);
    value = engine::ParseInteger(text.value_or("")).value_or(0);
    return isKnown;
}

} // namespace quendrix::gm_client
