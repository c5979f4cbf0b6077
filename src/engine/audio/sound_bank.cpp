/*
 * Reads sound groups from asset fields and finds them by name. Decode flattens the file's two
 * levels, buses and their groups, into one map and notes the bus in each group, so a group name
 * must be unique across all buses.
 */
#include "engine/audio/sound_bank.h"

#include "engine/audio/sound_clip.h"

namespace quendrix::engine {

void SoundGroup::Describe(Fields& fields) {
    fields.Required("sound", clip);
    fields.Optional("volume", volume);
    fields.Optional("pitchSpread", pitchSpread);
    fields.Optional("voices", voices);
    fields.Optional("loop", loop);
}

const SoundGroup& SoundBank::Group(const std::string& name) const {
    const auto group = groups.find(name);
    if (group == groups.end()) {
        throw std::invalid_argument("There is no sound group '" + name + "'");
    }
    return group->second;
}

// Buses are known only through their groups, so one listed without any throws like a misspelt one.
void SoundBank::RequireBus(const std::string& name) const {
    if (std::ranges::none_of(groups, [&](const auto& group) { return group.second.bus == name; })) {
        throw std::invalid_argument("There is no sound bus '" + name + "'");
    }
}

void Decode(const Field& field, SoundBank& bank) {
    for (const Field& bus : field.Members()) {
        for (const Field& member : bus.Members()) {
            auto group = member.As<SoundGroup>();
            group.bus = bus.Key();
            // emplace leaves the earlier group in place and reports the clash.
            if (!bank.groups.emplace(member.Key(), std::move(group)).second) {
                member.Fail("this group is already on another bus");
            }
        }
    }
}

} // namespace quendrix::engine
