/*
 * Drives the layers of one graph through each update: entry callbacks, choice of transitions, clip
 * time, pose, and last the clip events. Behaviours are called in between and may reset the run, so
 * the steps that follow a callback check `_interrupted` before they touch the layers again. Each
 * layer's `entered` flag pairs entry with exit callbacks, whoever changes the state.
 */
#include "engine/animation/graph_run.h"

#include "engine/animation/animator.h"

namespace quendrix::engine {

// The later members read `_graph`, since the argument is empty once moved from. That relies on
// `_graph` being declared before them.
GraphRun::GraphRun(Animator& animator, std::shared_ptr<const AnimatorGraph> graph)
    : _animator(animator),
      _graph(std::move(graph)),
      _parameters(_graph->parameters.size()),
      _rig(animator.GetObject(), _graph->tables) {
    for (const AnimatorLayer& authored : _graph->layers) {
        Layer& layer = _layers.emplace_back(Layer{LayerPlayer(*_graph, authored)});
        for (const AnimatorState& state : authored.states) {
            // One entry per state, null or not, because Call uses the state's index here.
            layer.behaviours.push_back(state.MakeBehaviour());
        }
    }
}

void GraphRun::Update(float seconds) {
    // Only a reset during this update may stop it, so a mark left by an earlier one is cleared.
    _interrupted = false;
    _dueEvents.clear();
    // States begun since the last update are entered first, so parameters set by their entry
    // callbacks already count when transitions are chosen.
    for (Layer& layer : _layers) {
        Enter(layer);
    }
    if (!_interrupted) {
        ChooseTransitions();
    }
    for (Layer& layer : _layers) {
        Follow(layer);
        if (_interrupted) {
            return;
        }
        layer.player.Advance(seconds, _parameters, _dueEvents);
        Call(layer, &StateBehaviour::OnStateUpdate);
    }
    if (!_interrupted) {
        WritePose();
    }
    // Raised after the pose is written, so handlers find the objects in their new places. The
    // views point into the clips that `_graph` keeps alive.
    for (const std::string_view event : _dueEvents) {
        if (!_interrupted) {
            _animator.ClipEvent(event).RaiseGuarded();
        }
    }
}

bool GraphRun::Play(std::string_view state) {
    for (size_t index = 0; index < _layers.size(); ++index) {
        const std::vector<AnimatorState>& states = _graph->layers[index].states;
        if (const auto found = std::ranges::find(states, state, &AnimatorState::name); found != states.end()) {
            // Exit comes first, while the player still names the old state. The new state's entry
            // callback is left to the next call of Enter.
            Exit(_layers[index]);
            _layers[index].player.Enter(found - states.begin(), 0);
            return true;
        }
    }
    return false;
}

void GraphRun::Reset() {
    _interrupted = true;
    for (Layer& layer : _layers) {
        Exit(layer);
        layer.player.Reset();
    }
    // Cleared after the exit callbacks, so nothing they set carries over into the new start.
    std::ranges::fill(_parameters, 0.0F);
}

void GraphRun::Drop() {
    Reset();
    for (StateBehaviour* behaviour : Behaviours()) {
        Guarded([&] { behaviour->OnDisable(); });
    }
    _rig.Write(_rig.Rest());
}

float* GraphRun::Parameter(ParameterId id, ParameterKind kind) {
    const std::vector<AnimatorParameter>& declared = _graph->parameters;
    const auto found = std::ranges::find(declared, id, &AnimatorParameter::id);
    // A parameter of another kind counts as missing. The pointer stays good for the life of the
    // run, as the vector is never resized.
    return found != declared.end() && found->kind == kind ? &_parameters[found - declared.begin()] : nullptr;
}

LayerPlayer* GraphRun::Player(int layer) {
    return layer >= 0 && layer < std::ssize(_layers) ? &_layers[layer].player : nullptr;
}

std::vector<StateBehaviour*> GraphRun::Behaviours() const {
    std::vector<StateBehaviour*> all;
    for (const Layer& layer : _layers) {
        for (const auto& behaviour : layer.behaviours) {
            if (behaviour) {
                all.push_back(behaviour.get());
            }
        }
    }
    return all;
}

void GraphRun::ChooseTransitions() {
    // Every layer sees a trigger before any uses it up.
    for (Layer& layer : _layers) {
        layer.chosen = layer.player.ChooseTransition(_parameters);
    }
    // A trigger that no chosen transition names keeps its value and can still fire in a later
    // update.
    for (const Layer& layer : _layers) {
        if (layer.chosen != nullptr) {
            for (const size_t trigger : layer.chosen->when.Triggers()) {
                _parameters[trigger] = 0;
            }
        }
    }
}

void GraphRun::Follow(Layer& layer) {
    if (const Transition* transition = layer.chosen) {
        Exit(layer);
        // If the exit callback reset the run, the layer is back in its first state and must stay
        // there.
        if (!_interrupted) {
            layer.player.Enter(transition->to, transition->blendSeconds);
        }
    }
    Enter(layer);
}

void GraphRun::Enter(Layer& layer) {
    // The flag is tested first: when interrupted, `entered` stays false and the next update makes
    // the call.
    if (!_interrupted && !std::exchange(layer.entered, true)) {
        Call(layer, &StateBehaviour::OnStateEnter);
    }
}

void GraphRun::Exit(Layer& layer) {
    layer.chosen = nullptr;
    // Cleared before the callback, so a reset from inside it does not call exit twice.
    if (std::exchange(layer.entered, false)) {
        Call(layer, &StateBehaviour::OnStateExit);
    }
}

void GraphRun::Call(Layer& layer, void (StateBehaviour::*callback)(Animator&)) {
    if (StateBehaviour* behaviour = layer.behaviours[layer.player.CurrentState()].get()) {
        Guarded([&] { (behaviour->*callback)(_animator); });
    }
}

void GraphRun::WritePose() {
    _pose = _rig.Rest();
    for (const Layer& layer : _layers) {
        if (layer.player.Shows()) {
            // Each layer blends from the finished result below it, not from what it has written
            // itself.
            _poseUnder = _pose;
            layer.player.Apply(_parameters, _rig.Rest(), _poseUnder, _pose);
        }
    }
    _rig.Write(_pose);
}

} // namespace quendrix::engine
