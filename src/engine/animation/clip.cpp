/*
 * Reads a clip into timed events and tracks, where a track is the curve of one channel of one
 * object. The length and the loop setting are read first, because the times of keys depend on
 * both. Each track is built from sorted keys, shifted and mirrored if asked, then given its
 * tangents and checked against the tracks already there. Objects and sprites go into tables that
 * outlast the reader, and tracks refer to them by index.
 */
#include "engine/animation/clip.h"

#include <cmath>

#include <fmt/format.h>

namespace quendrix::engine {
namespace {

/// What a clip can key: one channel, or a few that follow each other.
struct Property {
    std::string_view name;
    // The channels of a property must follow each other in `Channel`, as the others are reached by
    // counting up from this one.
    Channel first;
    int channelCount = 1;
};

constexpr Property kProperties[] = {
    {"position", Channel::X, 3},     {"x", Channel::X},          {"y", Channel::Y},         {"z", Channel::Z},
    {"rotation", Channel::Pitch, 3}, {"pitch", Channel::Pitch},  {"yaw", Channel::Yaw},     {"roll", Channel::Roll},
    {"scale", Channel::ScaleX, 3},   {"color", Channel::Red, 3}, {"alpha", Channel::Alpha}, {"active", Channel::Active},
    {"sprite", Channel::Sprite},
};

// The value stays undecoded, since each channel of a property picks its own part from it.
struct Key {
    float time;
    Field value;
};

/// How one object's tracks differ from the keys as written.
struct Variation {
    /// A delay, as a fraction of the clip.
    float phase = 0;
    bool mirrored = false;
};

// The mirror swaps left and right: x 0.2, yaw 30 and pitch 10 become -0.2, -30 and 10.
bool FlipsInAMirror(Channel channel) {
    return channel == Channel::X || channel == Channel::Yaw || channel == Channel::Roll;
}

// Good for one clip, because `Read` moves the result out.
class ClipReader {
public:
    explicit ClipReader(ClipTables& tables) : _tables(tables) {}

    Clip Read(const Field& field) {
        Fields fields(field);
        fields.Optional("length", _clip.length);
        // Also refuses NaN. Later steps divide the length among the keys and scale delays by it.
        if (!(_clip.length > 0)) {
            field.Fail("a clip's length must be above 0");
        }
        fields.Optional("loop", _clip.loop);
        // Optional because 0 has a meaning: it mirrors without a delay, while leaving it out
        // mirrors nothing.
        std::optional<float> mirror;
        fields.Optional("mirror", mirror);
        if (const auto events = fields.Take("events")) {
            ReadEvents(*events);
        }
        if (const auto tracks = fields.Take("tracks")) {
            ReadTargets(*tracks, mirror);
        }
        fields.RefuseUnknown();
        return std::move(_clip);
    }

private:
    void ReadEvents(const Field& events) {
        for (const Field& event : events.Members()) {
            _clip.events.push_back({TimeOf(event), event.Text()});
        }
        // Stable, so events at the same time keep the order they were read in.
        std::ranges::stable_sort(_clip.events, {}, &TimedEvent::time);
    }

    void ReadTargets(const Field& tracks, std::optional<float> mirror) {
        constexpr std::string_view kLeft = "Left";
        for (const Field& target : tracks.Members()) {
            ReadTarget(target, target.Key(), {});
            // With `mirror: 0.5`, the tracks of `LeftArm` also drive `RightArm`, half a clip
            // later. An object that has tracks of its own under the twin's name keeps those
            // instead.
            if (mirror && target.Key().starts_with(kLeft)) {
                const std::string twin = "Right" + target.Key().substr(kLeft.size());
                if (tracks.node->Find(twin) == nullptr) {
                    ReadTarget(target, twin, {.phase = *mirror, .mirrored = true});
                }
            }
        }
    }

    void ReadTarget(const Field& field, const std::string& name, Variation variation) {
        Fields fields(field);
        if (const auto phase = fields.Take("phase")) {
            // Adds to the mirror's delay: a phase of 0.1 on the left and a mirror of 0.5 put the
            // twin at 0.6.
            variation.phase += phase->As<float>();
        }
        Interpolation interpolation = Interpolation::Smooth;
        fields.Optional("interpolation", interpolation);

        const size_t target = TargetIndex(name, field);
        for (const Property& property : kProperties) {
            if (const auto keys = fields.Take(property.name)) {
                for (int part = 0; part < property.channelCount; ++part) {
                    Track track = ReadTrack(*keys, property, part, variation);
                    track.target = target;
                    // Set once all keys are in, the closing one included. Discrete channels step
                    // whatever the author chose, as there is nothing between two sprites.
                    track.curve.SetTangents(IsDiscrete(track.channel) ? Interpolation::Step : interpolation);
                    Add(std::move(track), *keys);
                }
            }
        }
        fields.RefuseUnknown();
    }

    Track ReadTrack(const Field& field, const Property& property, int part, Variation variation) {
        Track track{.channel = static_cast<Channel>(static_cast<int>(property.first) + part)};
        const float sign = variation.mirrored && FlipsInAMirror(track.channel) ? -1 : 1;
        const std::vector<Key> keys = ReadKeys(field, property);
        const auto add = [&](float time, const Field& value) {
            // In a clip of 2 s, a phase of 0.5 moves a key from 0.25 s to 1.25 s. Keys may so pass
            // the clip's end; a loop of several keys still spans exactly one length and wraps.
            track.curve.AddKey({time + variation.phase * _clip.length, sign * ReadValue(value, property)[part]});
        };
        for (const Key& key : keys) {
            add(key.time, key.value);
        }
        // A lone key has nothing to close. With keys at 0.5 s and 1.5 s in a loop of 2 s, the
        // closing one falls at 2.5 s, one length after the first.
        if (_clip.loop && keys.size() > 1) {
            // Closes the loop, unless the author did.
            add(keys.front().time + _clip.length, keys.front().value);
            track.curve.SetPreWrapMode(WrapMode::Loop);
            track.curve.SetPostWrapMode(WrapMode::Loop);
        }
        return track;
    }

    /// In order of time.
    std::vector<Key> ReadKeys(const Field& field, const Property& property) const {
        // The code below takes the first item and counts one gap fewer than items, so it needs at
        // least one.
        if (!field.IsScalar() && field.node->children.empty()) {
            field.Fail("expected at least one key");
        }
        std::vector<Key> keys;
        if (field.IsMap()) {
            for (const Field& member : field.Members()) {
                keys.push_back({TimeOf(member), member});
            }
            // The loop is closed from the front key, which must be the earliest.
            std::ranges::sort(keys, {}, &Key::time);
        } else if (IsOneValue(field, property)) {
            keys.push_back({0, field});
        } else {
            const std::vector<Field> items = field.Items();
            // Five items over 2 s stand 0.5 s apart, the last at the end. In a loop they stand 0.4
            // s apart, which leaves the last gap for the way back to the first. Discrete items are
            // spaced likewise, so that the last one also gets its share of time.
            const size_t gaps = _clip.loop || IsDiscrete(property.first) ? items.size() : items.size() - 1;
            // A single item outside a loop has no gaps, and the minimum of 1 avoids dividing by
            // zero.
            const float gap = _clip.length / static_cast<float>(std::max<size_t>(gaps, 1));
            for (const Field& item : items) {
                keys.push_back({gap * static_cast<float>(keys.size()), item});
            }
        }
        return keys;
    }

    /// A list of numbers is one vector for a position or rotation, and a list of keys for all else.
    static bool IsOneValue(const Field& field, const Property& property) {
        // So `[1, 2, 3]` is one position but three keys of `yaw`. Several positions are written as
        // a list of lists.
        const bool isVector = property.name == "position" || property.name == "rotation";
        return field.IsScalar() || (isVector && field.Items().front().IsScalar());
    }

    // The caller takes the component of its channel, so a single number is spread over all three.
    Vec3 ReadValue(const Field& field, const Property& property) {
        switch (property.first) {
            case Channel::Red: {
                const auto color = field.As<Color>();
                return {color.r, color.g, color.b};
            }
            case Channel::Active: return Vec3(field.As<bool>() ? 1 : 0);
            case Channel::Sprite:
                // A curve holds numbers, so a sprite is keyed by its place in the table. Each key
                // adds an entry, even for a sprite already there.
                _tables.sprites.push_back(field.As<SpritePtr>());
                return Vec3(static_cast<float>(_tables.sprites.size() - 1));
            default: return property.channelCount == 1 ? Vec3(field.As<float>()) : field.As<Vec3>();
        }
    }

    float TimeOf(const Field& member) const {
        const auto time = DecodeKey<float>(member);
        // NaN needs its own test, as it passes both comparisons. The exact end of the clip is
        // allowed.
        if (std::isnan(time) || time < 0 || time > _clip.length) {
            member.Fail(fmt::format("{} s is outside the clip's {} s", time, _clip.length));
        }
        return time;
    }

    size_t TargetIndex(const std::string& name, const Field& where) {
        auto& targets = _tables.targets;
        // Clips read into the same tables get the same index for the same object name.
        const auto index = static_cast<size_t>(std::ranges::find(targets, name, &ClipTarget::name) - targets.begin());
        if (index == targets.size()) {
            targets.push_back({name, where});
        }
        return index;
    }

    void Add(Track track, const Field& where) {
        // Catches overlaps between properties too, such as `position` and `x` on one object.
        if (std::ranges::any_of(_clip.tracks, [&](const Track& other) {
                return other.target == track.target && other.channel == track.channel;
            })) {
            where.Fail(fmt::format("'{}' is keyed twice", where.Key()));
        }
        // Gathers the channels keyed on the object by any clip read into these tables.
        _tables.targets[track.target].channels.set(static_cast<size_t>(track.channel));
        _clip.tracks.push_back(std::move(track));
    }

    ClipTables& _tables;
    Clip _clip;
};

} // namespace

Clip Clip::Read(const Field& field, ClipTables& tables) {
    return ClipReader(tables).Read(field);
}

float Clip::TimeAt(double progress) const {
    // Progress counts in clip lengths. For a clip of 2 s, 3.25 gives 0.5 s in a loop and 2 s
    // otherwise. The whole part is taken off before narrowing to float, so a long-running loop
    // stays precise.
    return length * static_cast<float>(loop ? progress - std::floor(progress) : std::min(progress, 1.0));
}

} // namespace quendrix::engine
