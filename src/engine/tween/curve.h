#pragma once

#include <span>
#include <vector>

namespace quendrix::engine {

struct Field;

/// What a curve gives outside its keys. The numbers are those of serialised curves.
enum class WrapMode { Loop = 2, PingPong = 4, Clamp = 8 };

struct Keyframe {
    float time = 0;
    float value = 0;
    /// The slopes on either side of the key. An infinite one holds the earlier value up to the later key.
    float inTangent = 0;
    float outTangent = 0;
    /// Says how an editor made the tangents. It is carried along and does not shape the curve.
    int tangentMode = 0;

    bool operator==(const Keyframe&) const = default;
};

enum class Interpolation { Smooth, Linear, Step };

/// A value over time: cubic pieces between keys.
class AnimationCurve {
public:
    /// In order of time.
    std::span<const Keyframe> Keys() const { return _keys; }
    /// Returns false, and adds nothing, when there already is a key at that time.
    bool AddKey(const Keyframe& key);
    /// Chooses every tangent. Smooth never overshoots a key; on a curve that loops it also joins the two ends.
    void SetTangents(Interpolation interpolation);

    WrapMode PreWrapMode() const { return _preWrapMode; }
    void SetPreWrapMode(WrapMode mode) { _preWrapMode = mode; }
    WrapMode PostWrapMode() const { return _postWrapMode; }
    void SetPostWrapMode(WrapMode mode) { _postWrapMode = mode; }

    /// 0 for a curve with no keys.
    float Evaluate(float time) const;

    bool operator==(const AnimationCurve&) const = default;

private:
    float Wrapped(float time) const;

    std::vector<Keyframe> _keys;
    WrapMode _preWrapMode = WrapMode::Clamp;
    WrapMode _postWrapMode = WrapMode::Clamp;
};

/// A map from time to value, joined smoothly: `{0: 1, 0.5: 0.2, 1: 3}`.
void Decode(const Field& field, AnimationCurve& curve);

} // namespace quendrix::engine
