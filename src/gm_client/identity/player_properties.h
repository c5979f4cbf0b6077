#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/serializer.h"
#include "engine/values/ordered_map.h"
#include "foundation/zan_log.h"

namespace quendrix::gm_client {

struct ZanGmPlayerProperty {
    void DescribeJson(engine::JsonMembers& members);

    int playerPropertyId = 0;
    std::string playerPropertyKey;
    std::optional<std::string> playerPropertyValue;
    /// "boolean", "int", "string" or "json".
    std::string playerPropertyDataType;
};

/// The properties that the server defines for the player.
class ZanGmPlayerProperties {
public:
    /// Replaces them all. Of two with one key the first counts, and the current ones come first.
    void CopyFrom(const std::vector<ZanGmPlayerProperty>& available, const std::vector<ZanGmPlayerProperty>& current);

    /// Keeps and sends a bool, a 32-bit integer or a text that suits the property's type. Else it logs why not.
    bool TrySetPlayerProperty(std::string_view key, const engine::Json& value);

    /// False for an unknown key. A property with no value, or one that is not a `T`, gives `T`'s default.
    bool TryGetPlayerProperty(std::string_view key, std::optional<std::string>& value) const;
    bool TryGetPlayerProperty(std::string_view key, bool& value) const;
    bool TryGetPlayerProperty(std::string_view key, int& value) const;
    template <class T>
    bool TryGetPlayerProperty(std::string_view key, T& value) const {
        std::optional<std::string> text;
        const bool isKnown = TryGetPlayerProperty(key, text);
        try {
            value = engine::Deserialize<T>(text.value_or(""));
        } catch (const engine::JsonError&) {
            value = T{};
        }
        return isKnown;
    }

private:
    engine::OrderedMap<std::string, ZanGmPlayerProperty> _currentPlayerProperties;
    foundation::ZanLog _log{"ZanGmPlayerProperties", foundation::DebugLevels::Debug};
};

} // namespace quendrix::gm_client
