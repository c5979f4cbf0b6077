#pragma once

#include <string>

#include "progression/customization/customization_item_collection.h"

namespace quendrix::progression {

/// For whoever writes the server's item-unlock settings: turns a list of items into their text.
class ItemProgressDataJsonHelper {
public:
    /// Gives {"Items":[...]}; a setting takes the array alone.
    static std::string ConvertListToJson(const ItemList& items);
};

} // namespace quendrix::progression
