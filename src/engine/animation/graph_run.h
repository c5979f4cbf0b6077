#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/layer_player.h"
#include "engine/animation/rig.h"

namespace quendrix::engine {

/// All that an animator has for one assignment of a graph: parameters, layers, behaviours and rig. Any callback may
/// reset or drop the run, so whoever calls in holds a share of it meanwhile. An update allocates nothing.
class GraphRun {
public:
    GraphRun(Animator& animator, std::shared_ptr<const AnimatorGraph> graph);

    void Update(float seconds);
    /// Returns whether there is such a state.
    bool Play(std::string_view state);
    /// Leaves the current states, and starts again with the same behaviours.
    void Reset();
    /// Resets, tells the behaviours, and puts the rig back as it was found.
    void Drop();

    /// Both are null when the graph has no such thing.
    float* Parameter(ParameterId id, ParameterKind kind);
    LayerPlayer* Player(int layer);
    std::vector<StateBehaviour*> Behaviours() const;

private:
    struct Layer {
        LayerPlayer player;
        /// By state; null for those that carry none.
        std::vector<std::unique_ptr<StateBehaviour>> behaviours;
        /// The current state's entry callback has run.
        bool entered = false;
        const Transition* chosen = nullptr;
    };

    void ChooseTransitions();
    void Follow(Layer& layer);
    void Enter(Layer& layer);
    void Exit(Layer& layer);
    void Call(Layer& layer, void (StateBehaviour::*callback)(Animator&));
    void WritePose();

    Animator& _animator;
    std::shared_ptr<const AnimatorGraph> _graph;
    std::vector<float> _parameters;
    std::vector<Layer> _layers;
    Rig _rig;
    /// Set by a reset, which ends the update in progress.
    bool _interrupted = false;

    Pose _pose;
    Pose _poseUnder;
    std::vector<std::string_view> _dueEvents;
};

} // namespace quendrix::engine
