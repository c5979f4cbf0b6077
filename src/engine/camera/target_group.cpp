/*
 * Averages where the group's members are drawn, by weight, passing over those without a target or
 * a positive weight.
 */
#include "engine/camera/target_group.h"

namespace quendrix::engine {

void TargetGroup::Member::Describe(Fields& fields) {
    fields.Optional("target", target);
    fields.Optional("weight", weight);
    fields.Optional("radius", radius);
}

std::optional<Vec3> TargetGroup::Center() const {
    Vec3 sum;
    float weight = 0;
    for (const Member& member : _members) {
        if (member.Counts()) {
            sum += member.target->DrawnPosition() * member.weight;
            weight += member.weight;
        }
    }
    // Weights 1 and 3 at x = 0 and 8 give 24 / 4 = 6.
    return IsEnabled() && weight > 0 ? std::optional(sum / weight) : std::nullopt;
}

} // namespace quendrix::engine
