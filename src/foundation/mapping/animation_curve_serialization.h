/*
 * Declares plain copies of a curve and its keys that JSON can be written from and read into, and
 * the pair of static functions that convert through them.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/curve.h"

namespace quendrix::engine {
class JsonMembers;
}

namespace quendrix::foundation {

struct SerializableKeyframe {
    // Reading needs this constructor: DescribeJson is a member, so an object must exist before its
    // fields can be filled.
    SerializableKeyframe() = default;
    explicit SerializableKeyframe(const engine::Keyframe& key);

    // The values are matched by position, with Time ahead of Value, unlike the fields below.
    // Swapping the two would still compile.
    engine::Keyframe ToKeyframe() const { return {Time, Value, InTangent, OutTangent, TangentMode}; }
    void DescribeJson(engine::JsonMembers& members);

    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;
    float Time = 0;
    int TangentMode = 0;
};

struct SerializableAnimationCurve {
    SerializableAnimationCurve() = default;
    explicit SerializableAnimationCurve(const engine::AnimationCurve& curve);

    engine::AnimationCurve ToAnimationCurve() const;
    void DescribeJson(engine::JsonMembers& members);

    std::vector<SerializableKeyframe> Keyframes;
    engine::WrapMode PreWrapMode = engine::WrapMode::Clamp;
    engine::WrapMode PostWrapMode = engine::WrapMode::Clamp;
};

class AnimationCurveSerialization {
public:
    static std::string Serialize(const engine::AnimationCurve& curve);
    /// None for a text that is not a JSON object with a list of keyframes.
    static std::optional<engine::AnimationCurve> ToAnimationCurve(std::string_view text);
};

} // namespace quendrix::foundation
