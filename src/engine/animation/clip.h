#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "engine/animation/pose.h"
#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/tween/curve.h"

namespace quendrix::engine {

/// An object that clips animate.
struct ClipTarget {
    /// The name of one object below the animator, or a path from it that starts with a dot.
    std::string name;
    /// Where it was first named, for messages.
    Field where;
    std::bitset<kChannelCount> channels;
};

/// What the clips of one graph refer to by index.
struct ClipTables {
    std::vector<ClipTarget> targets;
    std::vector<SpritePtr> sprites;
};

struct Track {
    size_t target = 0;
    Channel channel = Channel::X;
    AnimationCurve curve;
};

struct TimedEvent {
    float time = 0;
    std::string name;
};

/// A keyframed motion. docs/animation.md gives the format.
struct Clip {
    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<TimedEvent> events;

    /// Adds the objects and sprites that the clip names to `tables`.
    static Clip Read(const Field& field, ClipTables& tables);

    /// Where the clip stands after playing through `progress` times.
    float TimeAt(double progress) const;
};

} // namespace quendrix::engine
