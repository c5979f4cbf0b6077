/*
 * Moves one layer through its states and mixes their clips into a pose. Entering a state appends
 * it to `_playing`, where it is current at once while its share grows and the older ones shrink.
 * Advance changes weight, shares and progress and gathers events; Apply only reads what Advance
 * left. Both flatten nested motions into weighted clips through the same helper. The list is never
 * empty after construction, which the calls to back() rely on.
 */
#include "engine/animation/layer_player.h"

#include <algorithm>

#include "engine/core/math.h"

namespace quendrix::engine {
namespace {

constexpr size_t kMostStatesBlended = 4;

/// Calls visit(clip index, weight) for every clip that has a part in the motion. The weights add up to `weight`.
template <class Visit>
void ForEachClip(const Motion& motion, std::span<const float> parameters, float weight, const Visit& visit) {
    // Parts without weight are dropped here, with everything nested in them.
    if (weight <= 0) {
        return;
    }
    if (motion.choices.empty()) {
        visit(motion.clip, weight);
        return;
    }
    const float value = parameters[motion.parameter];
    // The search leaves out the first and last choice, so both neighbours exist even for values
    // beyond the ends. It needs two or more choices in ascending order. With thresholds 0, 2 and
    // 5, a value of 3 gives 2 and 5, and the upper one gets (3 - 2) / (5 - 2), a third of the
    // weight.
    const auto upper =
        std::ranges::lower_bound(motion.choices.begin() + 1, motion.choices.end() - 1, value, {}, &Motion::threshold);
    const auto lower = upper - 1;
    const float part = InverseLerp(lower->threshold, upper->threshold, value);
    ForEachClip(*lower, parameters, weight * (1 - part), visit);
    ForEachClip(*upper, parameters, weight * part, visit);
}

} // namespace

LayerPlayer::LayerPlayer(const AnimatorGraph& graph, const AnimatorLayer& layer) : _graph(&graph), _layer(&layer) {
    // Enter keeps the list within this size, so it never allocates later.
    _playing.reserve(kMostStatesBlended);
    Reset();
}

void LayerPlayer::Reset() {
    _weight = _shownWeight = _layer->weight;
    Enter(0, 0);
}

void LayerPlayer::SetWeight(float weight) {
    // Only the goal changes; Advance moves the shown weight towards it.
    _weight = Clamp01(weight);
}

const Transition* LayerPlayer::ChooseTransition(std::span<const float> parameters) const {
    // A state without motion makes no progress, so `finished` never holds in it.
    const Condition::Inputs inputs{parameters, _stateSeconds, _playing.back().progress >= 1};
    for (const Transition& transition : _layer->fromAny) {
        // Without `self`, a condition that stays true does not restart the state it has already
        // led to.
        if ((transition.self || transition.to != CurrentState()) && transition.when.Holds(inputs)) {
            return &transition;
        }
    }
    for (const Transition& transition : _layer->states[CurrentState()].next) {
        if (transition.when.Holds(inputs)) {
            return &transition;
        }
    }
    return nullptr;
}

void LayerPlayer::Enter(size_t state, float blendSeconds) {
    if (blendSeconds <= 0) {
        _playing.clear();
    } else if (_playing.size() == kMostStatesBlended) {
        // The oldest share goes to the next one to keep the sum at 1: 0.1, 0.2, 0.3, 0.4 become
        // 0.3, 0.3, 0.4, and the new state joins with 0.
        _playing[1].share += _playing[0].share;
        _playing.erase(_playing.begin());
    }
    _playing.push_back({.state = state, .share = _playing.empty() ? 1.0F : 0.0F});
    _blendSeconds = blendSeconds;
    _stateSeconds = 0;
    Rewind();
}

void LayerPlayer::Advance(float seconds, std::span<const float> parameters, std::vector<std::string_view>& events) {
    // Runs on while the layer is hidden, so `time` grows there although the clip waits.
    _stateSeconds += seconds;
    // The fade time is that of a full change from 0 to 1: with 2 s, a step of 0.5 s moves the
    // weight by 0.25.
    _shownWeight =
        _layer->fadeSeconds > 0 ? MoveTowards(_shownWeight, _weight, seconds / _layer->fadeSeconds) : _weight;
    AdvanceBlend(seconds);
    if (!Shows()) {
        // Raising the weight is all that starts some clips, so they wait at their beginning.
        Rewind();
        return;
    }
    const Clip* leading = nullptr;
    for (Playback& playback : _playing) {
        // The last round leaves the current state's clip here, so states that are fading out raise
        // no events.
        leading = AdvanceClip(playback, seconds, parameters);
    }
    if (leading != nullptr) {
        CollectEvents(*leading, events);
    }
}

void LayerPlayer::Apply(std::span<const float> parameters, const Pose& rest, const Pose& under, Pose& pose) const {
    // With under at 10, a curve at 20 and a weight of 0.25, a normal layer gives 10 + 0.25 * (20 -
    // 10) = 12.5. An additive one with rest 0 gives 10 + 0.25 * 20 = 15.
    const Pose& from = _layer->additive ? rest : under;
    for (const Playback& playback : _playing) {
        const std::optional<Motion>& motion = _layer->states[playback.state].motion;
        if (!motion) {
            continue;
        }
        ForEachClip(*motion, parameters, _shownWeight * playback.share, [&](size_t index, float weight) {
            const Clip& clip = _graph->clips[index];
            const float time = clip.TimeAt(playback.progress);
            for (const Track& track : clip.tracks) {
                // An empty mask lets every target through.
                if (!_layer->mask.empty() && !_layer->mask[track.target]) {
                    continue;
                }
                const size_t slot = Slot(track.target, track.channel);
                if (!IsDiscrete(track.channel)) {
                    pose[slot] += weight * (track.curve.Evaluate(time) - from[slot]);
                } else if (weight >= 0.5F) {
                    // Such values cannot be averaged, so a clip needs half the weight to set one;
                    // otherwise the value from below stays. The layer's own weight counts too: at
                    // 0.4 it switches nothing.
                    pose[slot] = track.curve.Evaluate(time);
                }
            }
        });
    }
}

const Clip* LayerPlayer::AdvanceClip(Playback& playback, float seconds, std::span<const float> parameters) const {
    const AnimatorState& state = _layer->states[playback.state];
    if (!state.motion) {
        return nullptr;
    }
    // Blended clips share one progress, so that the feet of a jog and a sprint stay in step.
    float length = 0;
    float largest = 0;
    const Clip* leading = nullptr;
    // The weights add up to 1, so this is the average length: clips of 1 s and 0.6 s in equal
    // parts count as 0.8 s. On a tie the earlier clip leads.
    ForEachClip(*state.motion, parameters, 1, [&](size_t index, float weight) {
        length += weight * _graph->clips[index].length;
        if (weight > largest) {
            largest = weight;
            leading = &_graph->clips[index];
        }
    });
    if (leading != nullptr) {
        playback.progress += static_cast<double>(seconds * state.speed / length);
    }
    return leading;
}

void LayerPlayer::AdvanceBlend(float seconds) {
    // A lone state has share 1, which would make the divisor below 0.
    if (_playing.size() == 1) {
        return;
    }
    const float before = _playing.back().share;
    const float after = before + seconds / _blendSeconds;
    if (after >= 1) {
        _playing.erase(_playing.begin(), _playing.end() - 1);
    }
    for (Playback& playback : _playing) {
        // Shrinks the others so that the sum stays 1. With 0.3, 0.5, 0.2 and a new last share of
        // 0.6, the factor is 0.4 / 0.8, giving 0.15, 0.25, 0.6.
        playback.share *= (1 - after) / (1 - before);
    }
    _playing.back().share = std::min(after, 1.0F);
}

void LayerPlayer::CollectEvents(const Clip& clip, std::vector<std::string_view>& events) {
    const double progress = _playing.back().progress;
    // Events count in rounds of the clip, and a clip that does not loop has only round 0. The
    // maximum covers the -1 set by Rewind.
    const auto firstRound = static_cast<long>(clip.loop ? std::max(_raisedUpTo, 0.0) : 0);
    const auto lastRound = static_cast<long>(clip.loop ? progress : 0);
    for (long round = firstRound; round <= lastRound; ++round) {
        for (const TimedEvent& event : clip.events) {
            const double at = static_cast<double>(round) + static_cast<double>(event.time / clip.length);
            // Open below and closed above, so an event on the boundary is raised once. For a
            // looping 2 s clip with an event at 0.5 s, going from 0.9 to 1.3 skips 0.25 and raises
            // 1.25.
            if (at > _raisedUpTo && at <= progress) {
                events.emplace_back(event.name);
            }
        }
    }
    _raisedUpTo = progress;
}

void LayerPlayer::Rewind() {
    _playing.back().progress = 0;
    // Before the start, so that an event at 0 s is still to come.
    _raisedUpTo = -1;
}

} // namespace quendrix::engine
