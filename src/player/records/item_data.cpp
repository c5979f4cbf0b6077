/*
 * Ties an item's three fields to their JSON keys, for reading and writing alike.
 */
#include "player/records/item_data.h"

#include "engine/json/serializer.h"

namespace quendrix::player {

void ItemData::DescribeJson(engine::JsonMembers& members) {
    members.Add("Tier", Tier);
    members.Add("Id", Id);
    members.Add("Type", Type);
}

} // namespace quendrix::player
