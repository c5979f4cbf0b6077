#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/human_bone.h"
#include "engine/animation/parameters.h"
#include "engine/scene/component.h"

namespace quendrix::engine {

struct AnimatorGraph;
class GraphRun;
class StateBehaviour;

/// Runs a graph once a frame, between the tweens and the late updates: it moves between the graph's states, calls
/// their behaviours, poses the objects below it and raises the clips' events. See docs/animation.md.
///
/// Disabling the component freezes everything. Switching the object off resets the states, parameters and layer
/// weights, and keeps the behaviour objects. Unknown parameters and layers, and parameters of another kind, are
/// ignored.
class Animator final : public Component {
public:
    void Describe(Fields& fields) override;

    const std::shared_ptr<const AnimatorGraph>& Controller() const { return _controller; }
    /// Starts afresh with new behaviour objects, even when the graph is the same. Null leaves the animator idle.
    void SetController(std::shared_ptr<const AnimatorGraph> controller);

    std::span<const AnimatorParameter> Parameters() const;
    void SetFloat(ParameterId id, float value);
    /// Moves the parameter towards `value`: about two thirds of the way in `dampSeconds`.
    void SetFloat(ParameterId id, float value, float dampSeconds, float deltaTime);
    void SetInt(ParameterId id, int value);
    void SetBool(ParameterId id, bool value);
    /// The trigger stays set until a transition uses it up.
    void SetTrigger(ParameterId id);
    float GetFloat(ParameterId id) const;
    int GetInt(ParameterId id) const;
    bool GetBool(ParameterId id) const;

    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    float Speed() const { return _speed; }
    /// Scales the time of clips, blends and timed transitions. It is never below 0.
    void SetSpeed(float speed) { _speed = std::max(0.0F, speed); }

    /// Jumps to the start of the first state of that name, in whichever layer.
    void Play(std::string_view state);
    /// Empty without a graph.
    std::string_view CurrentState(int layer = 0) const;

    /// Those of every layer and state, in the graph's order. They live until the animator drops them.
    std::vector<StateBehaviour*> Behaviours() const;
    /// Raised each time the current state's clip passes an event of that name, once the pose is written.
    /// Subscriptions outlast a change of graph.
    Event<>& ClipEvent(std::string_view name);
    /// Null when the rig has no such bone.
    Object* GetBoneTransform(HumanBone bone) const;

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDeactivated() override;
    void OnDestroy() override;

    void Animate();
    void Set(ParameterId id, ParameterKind kind, float value);
    float Get(ParameterId id, ParameterKind kind) const;

    std::shared_ptr<const AnimatorGraph> _controller;
    bool _realTime = false;
    float _speed = 1;
    std::shared_ptr<GraphRun> _run;
    std::map<std::string, Event<>, std::less<>> _clipEvents;
};

} // namespace quendrix::engine
