#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/animator_graph.h"

namespace quendrix::engine {

/// Where one animator stands in one layer of its graph: the current state, and those it is still blending out of.
/// It knows no scene and calls nobody. `parameters` are the animator's, by index.
class LayerPlayer {
public:
    /// Starts in the layer's first state. The graph must outlive it.
    LayerPlayer(const AnimatorGraph& graph, const AnimatorLayer& layer);

    /// Back to the first state and the authored weight.
    void Reset();

    size_t CurrentState() const { return _playing.back().state; }
    float Weight() const { return _weight; }
    void SetWeight(float weight);

    /// The first any-state transition that holds, else the first of the current state's own; null for none.
    const Transition* ChooseTransition(std::span<const float> parameters) const;
    void Enter(size_t state, float blendSeconds);
    /// Appends the clip events that the current state passed, in order.
    void Advance(float seconds, std::span<const float> parameters, std::vector<std::string_view>& events);

    /// Whether Apply would change anything.
    bool Shows() const { return _shownWeight > 0; }
    /// Lays this layer onto `pose`, which starts as a copy of `under`, the result of the layers below.
    void Apply(std::span<const float> parameters, const Pose& rest, const Pose& under, Pose& pose) const;

private:
    struct Playback {
        size_t state = 0;
        float share = 1;
        /// How many times the clip has played. A double, so that hours of looping do not coarsen it.
        double progress = 0;
    };

    /// Returns the clip with the largest part in the state's motion, null when it has no motion.
    const Clip* AdvanceClip(Playback& playback, float seconds, std::span<const float> parameters) const;
    void AdvanceBlend(float seconds);
    void CollectEvents(const Clip& clip, std::vector<std::string_view>& events);
    void Rewind();

    const AnimatorGraph* _graph;
    const AnimatorLayer* _layer;
    /// The current state is the last; the shares add up to 1.
    std::vector<Playback> _playing;
    float _blendSeconds = 0;
    float _stateSeconds = 0;
    /// The progress up to which events have been raised.
    double _raisedUpTo = 0;
    float _weight = 0;
    float _shownWeight = 0;
};

} // namespace quendrix::engine
