#pragma once

#include <cstddef>
#include <vector>

namespace quendrix::engine {

/// One number of an object that a clip can animate. Position, angles (degrees) and scale are relative to the pose
/// in which the object was authored; the others replace its own.
enum class Channel { X, Y, Z, Pitch, Yaw, Roll, ScaleX, ScaleY, ScaleZ, Red, Green, Blue, Alpha, Active, Sprite };

inline constexpr size_t kChannelCount = static_cast<size_t>(Channel::Sprite) + 1;

/// These jump between values; the others blend.
constexpr bool IsDiscrete(Channel channel) {
    return channel == Channel::Active || channel == Channel::Sprite;
}

/// Every channel of every object that a graph animates, addressed by Slot.
using Pose = std::vector<float>;

constexpr size_t Slot(size_t target, Channel channel) {
    return target * kChannelCount + static_cast<size_t>(channel);
}

} // namespace quendrix::engine
