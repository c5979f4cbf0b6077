/*
 * Names a reward by its source and turns it into JSON text through its one member list.
 */
#include "player/records/reward_dto.h"

#include <fmt/format.h>

#include "engine/json/serializer.h"

namespace quendrix::player {

std::string RewardDTO::GetId() const {
    // The separator keeps source 1, 57 apart from source 15, 7.
    return fmt::format("{}:{}", sourceType, sourceId);
}

std::string RewardDTO::ToString() const {
    return engine::ToFlatJson(*this);
}

void RewardDTO::DescribeJson(engine::JsonMembers& members) {
    members.Add("sourceType", sourceType);
    members.Add("sourceId", sourceId);
    members.Add("reward", reward);
}

} // namespace quendrix::player
