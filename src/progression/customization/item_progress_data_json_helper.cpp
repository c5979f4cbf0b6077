/*
 * Writes items as JSON, after reducing each one to the tier, id and kind that a player's records
 * use.
 */
#include "progression/customization/item_progress_data_json_helper.h"

#include "foundation/json/json_helper.h"

namespace quendrix::progression {

std::string ItemProgressDataJsonHelper::ConvertListToJson(const ItemList& items) {
    std::vector<player::ItemData> keys;
    for (const CustomizationItemData* item : items) {
        keys.push_back(*item);
    }
    return foundation::JsonHelper::ToJson(keys);
}

} // namespace quendrix::progression
