/*
 * Converts animation curves to JSON text and back by way of plain mirror structs. Serialize copies
 * the curve into them and writes them out; ToAnimationCurve parses the text, checks its shape,
 * fills the structs and rebuilds the curve key by key.
 */
#include "foundation/mapping/animation_curve_serialization.h"

#include "engine/json/serializer.h"

namespace quendrix::foundation {

SerializableKeyframe::SerializableKeyframe(const engine::Keyframe& key)
    : Value(key.value),
      InTangent(key.inTangent),
      OutTangent(key.outTangent),
      Time(key.time),
      TangentMode(key.tangentMode) {}

// One description serves both writing and reading, so renaming a member here cuts off text that
// was saved before.
void SerializableKeyframe::DescribeJson(engine::JsonMembers& members) {
    members.Add("Value", Value);
    members.Add("InTangent", InTangent);
    members.Add("OutTangent", OutTangent);
    members.Add("Time", Time);
    members.Add("TangentMode", TangentMode);
}

// The range takes begin and end from two calls, so Keys() has to give the same sequence both
// times.
SerializableAnimationCurve::SerializableAnimationCurve(const engine::AnimationCurve& curve)
    : Keyframes(curve.Keys().begin(), curve.Keys().end()),
      PreWrapMode(curve.PreWrapMode()),
      PostWrapMode(curve.PostWrapMode()) {}

engine::AnimationCurve SerializableAnimationCurve::ToAnimationCurve() const {
    engine::AnimationCurve curve;
    for (const SerializableKeyframe& key : Keyframes) {
        curve.AddKey(key.ToKeyframe());
    }
    curve.SetPreWrapMode(PreWrapMode);
    curve.SetPostWrapMode(PostWrapMode);
    return curve;
}

void SerializableAnimationCurve::DescribeJson(engine::JsonMembers& members) {
    members.Add("Keyframes", Keyframes);
    members.Add("PreWrapMode", PreWrapMode);
    members.Add("PostWrapMode", PostWrapMode);
}

std::string AnimationCurveSerialization::Serialize(const engine::AnimationCurve& curve) {
    return engine::ToFlatJson(SerializableAnimationCurve(curve));
}

std::optional<engine::AnimationCurve> AnimationCurveSerialization::ToAnimationCurve(std::string_view text) {
    // Only a JsonError becomes an empty result; other exceptions reach the caller.
    try {
        const engine::Json json = engine::Json::Parse(text);
        // An empty list passes and gives a curve to which no keys are added.
        if (!json.At("Keyframes").IsArray()) {
            return std::nullopt;
        }
        return engine::FromJson<SerializableAnimationCurve>(json).ToAnimationCurve();
    } catch (const engine::JsonError&) {
        return std::nullopt;
    }
}

} // namespace quendrix::foundation
