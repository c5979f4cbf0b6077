#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace quendrix::engine {

/// Makes its object stand for several others when a virtual camera follows it or looks at it.
class TargetGroup final : public Component {
public:
    struct Member {
        Ref<Object> target;
        float weight = 1;
        /// How much room framing keeps round the target.
        float radius = 0;

        bool Counts() const { return target && weight > 0; }
        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override { fields.Optional("members", _members); }

    std::vector<Member>& Members() { return _members; }
    const std::vector<Member>& Members() const { return _members; }
    /// The weighted mean of where the members are drawn. None while the group is disabled or no member is left.
    std::optional<Vec3> Center() const;

private:
    std::vector<Member> _members;
};

} // namespace quendrix::engine
