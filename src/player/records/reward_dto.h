#pragma once

#include <string>

namespace quendrix::engine {
class JsonMembers;
}

namespace quendrix::player {

/// A reward as the server sends it and as the record keeps it until it is claimed.
struct RewardDTO {
    int sourceType = 0;
    int sourceId = 0;
    /// The content, as JSON text.
    std::string reward;

    /// Such as "1:57".
    std::string GetId() const;
    std::string ToString() const;

    void DescribeJson(engine::JsonMembers& members);
    bool operator==(const RewardDTO&) const = default;
};

} // namespace quendrix::player
