#pragma once

#include <map>
#include <string>

#include "engine/assets/fields.h"

namespace quendrix::engine {

class SoundClip;

/// A named sound and how it is played.
struct SoundGroup {
    const SoundClip* clip = nullptr;
    float volume = 1;
    /// Each play strays from the clip's pitch by up to this many semitones, so that repeats do not sound mechanical.
    float pitchSpread = 0;
    /// How many plays may overlap.
    int voices = 1;
    bool loop = false;
    std::string bus;

    void Describe(Fields& fields);
};

/// Every sound group, by name. In its file, the groups are listed under their buses.
struct SoundBank {
    std::map<std::string, SoundGroup> groups;

    /// Both throw for a name that the bank lacks.
    const SoundGroup& Group(const std::string& name) const;
    void RequireBus(const std::string& name) const;
};

void Decode(const Field& field, SoundBank& bank);

} // namespace quendrix::engine
