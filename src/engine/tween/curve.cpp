/*
 * Evaluates curves made of cubic pieces between keys. AddKey keeps the keys sorted with no two at
 * one time, which the division in Slope and the search in Evaluate rely on. SetTangents reads
 * neighbouring keys and the wrap mode after the end, so call it once both are settled. Evaluate
 * brings the time into range with Wrapped, then gives the piece around it to Hermite.
 */
#include "engine/tween/curve.h"

#include <algorithm>
#include <limits>

#include "engine/assets/fields.h"
#include "engine/core/math.h"

namespace quendrix::engine {
namespace {

float Slope(const Keyframe& from, const Keyframe& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean keeps a piece between its keys: it is flat at a peak and never over twice the gentler slope.
float SmoothSlope(float before, float after) {
    // Slopes 1 and 3 give 1.5. The test also keeps the sum from being 0 in the division.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    // Must come first, as an infinite slope would make the polynomial NaN.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) {
        return from.value;
    }
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to.value - from.value;
    const float start = from.outTangent * span;
    const float end = to.inTangent * span;
    return from.value + t * (start + t * (3 * rise - 2 * start - end + t * (start + end - 2 * rise)));
}

} // namespace

bool AnimationCurve::AddKey(const Keyframe& key) {
    const auto place = std::ranges::lower_bound(_keys, key.time, {}, &Keyframe::time);
    if (place != _keys.end() && place->time == key.time) {
        return false;
    }
    _keys.insert(place, key);
    return true;
}

void AnimationCurve::SetTangents(Interpolation interpolation) {
    if (_keys.size() < 2) {
        return;
    }
    const size_t last = _keys.size() - 1;
    const bool loops = _postWrapMode == WrapMode::Loop;
    // On a loop the last piece comes before the first key and the first piece after the last key,
    // so Smooth gives both ends the same slope. Without a loop the 0 makes Smooth ends flat.
    const float beforeFirst = loops ? Slope(_keys[last - 1], _keys[last]) : 0;
    const float afterLast = loops ? Slope(_keys[0], _keys[1]) : 0;
    for (size_t i = 0; i <= last; ++i) {
        Keyframe& key = _keys[i];
        key.inTangent = i > 0 ? Slope(_keys[i - 1], key) : beforeFirst;
        key.outTangent = i < last ? Slope(key, _keys[i + 1]) : afterLast;
        if (interpolation == Interpolation::Smooth) {
            key.inTangent = key.outTangent = SmoothSlope(key.inTangent, key.outTangent);
        } else if (interpolation == Interpolation::Step) {
            key.inTangent = key.outTangent = std::numeric_limits<float>::infinity();
        }
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.size() < 2) {
        return _keys.empty() ? 0 : _keys.front().value;
    }
    time = Wrapped(time);
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::time);
    // Wrapped never returns less than the first time, so next - 1 exists. At a key the piece that
    // starts there is used.
    return next == _keys.end() ? _keys.back().value : Hermite(*(next - 1), *next, time);
}

float AnimationCurve::Wrapped(float time) const {
    const float start = _keys.front().time;
    const float end = _keys.back().time;
    if (time >= start && time <= end) {
        return time;
    }
    const float length = end - start;
    switch (time < start ? _preWrapMode : _postWrapMode) {
        case WrapMode::Loop: time = start + Repeat(time - start, length); break;
        // Keys from 0 to 2: time 2.5 gives 2 - |2.5 - 2| = 1.5, on the way back.
        case WrapMode::PingPong: time = end - std::abs(Repeat(time - start, 2 * length) - length); break;
        case WrapMode::Clamp: break;
    }
    return Clamp(time, start, end);
}

void Decode(const Field& field, AnimationCurve& curve) {
    // Also resets the wrap modes to Clamp, so the ends come out flat.
    curve = {};
    for (const auto& [time, value] : field.As<std::map<float, float>>()) {
        curve.AddKey({time, value});
    }
    curve.SetTangents(Interpolation::Smooth);
}

} // namespace quendrix::engine
