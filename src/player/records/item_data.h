#pragma once

namespace quendrix::engine {
class JsonMembers;
}

namespace quendrix::player {

enum class CustomizationTypes { Hat, Jersey, Ball, Stadium, Environment, Pack };

/// Names a customisation item in stored and remote lists.
struct ItemData {
    int Tier = 0;
    int Id = 0;
    CustomizationTypes Type = CustomizationTypes::Hat;

    void DescribeJson(engine::JsonMembers& members);
    bool operator==(const ItemData&) const = default;
};

} // namespace quendrix::player
