/*
 * Ties a component to one run of a shared graph. `_controller` is the graph, which is not changed
 * here, and `_run` holds what this animator changes: parameters, layer weights and current states.
 * `SetController` makes and drops the run, at loading, on destruction or when a caller asks;
 * nearly all other calls pass through to it. Without a run, setters do nothing and getters give 0
 * or nothing.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include "engine/animation/graph_run.h"
#include "engine/assets/assets.h"
#include "engine/core/application.h"
#include "engine/core/damping.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace quendrix::engine {

void Animator::Describe(Fields& fields) {
    fields.Optional("graph", _controller);
    fields.Optional("realTime", _realTime);
}

// `_run` is emptied before the old run is dropped, so a call back into the animator meanwhile
// finds it idle. The speed returns to 1, so set it after the graph.
void Animator::SetController(std::shared_ptr<const AnimatorGraph> controller) {
    if (const auto previous = std::exchange(_run, nullptr)) {
        previous->Drop();
    }
    _run = controller ? std::make_shared<GraphRun>(*this, controller) : nullptr;
    _controller = std::move(controller);
    _speed = 1;
}

std::span<const AnimatorParameter> Animator::Parameters() const {
    return _controller ? _controller->parameters : std::span<const AnimatorParameter>();
}

void Animator::SetFloat(ParameterId id, float value) {
    Set(id, ParameterKind::Float, value);
}

void Animator::SetFloat(ParameterId id, float value, float dampSeconds, float deltaTime) {
    // The damped value is itself the parameter, so each call goes on from where the last one left
    // it.
    SetFloat(id, Damp(GetFloat(id), value, dampSeconds, deltaTime));
}

void Animator::SetInt(ParameterId id, int value) {
    // Parameters of every kind are kept as floats, so an integer is exact only up to 16,777,216
    // either way from 0.
    Set(id, ParameterKind::Int, static_cast<float>(value));
}

void Animator::SetBool(ParameterId id, bool value) {
    Set(id, ParameterKind::Bool, value ? 1 : 0);
}

void Animator::SetTrigger(ParameterId id) {
    Set(id, ParameterKind::Trigger, 1);
}

float Animator::GetFloat(ParameterId id) const {
    return Get(id, ParameterKind::Float);
}

int Animator::GetInt(ParameterId id) const {
    return TruncateToInt(Get(id, ParameterKind::Int));
}

bool Animator::GetBool(ParameterId id) const {
    return Get(id, ParameterKind::Bool) != 0;
}

float Animator::LayerWeight(int layer) const {
    const LayerPlayer* player = _run ? _run->Player(layer) : nullptr;
    return player != nullptr ? player->Weight() : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (LayerPlayer* player = _run ? _run->Player(layer) : nullptr) {
        player->SetWeight(weight);
    }
}

void Animator::Play(std::string_view state) {
    if (const auto run = _run; !run || !run->Play(state)) {
        Log::Warning(fmt::format("The animator of {} has no state '{}'", GetObject().Path(), state));
    }
}

std::string_view Animator::CurrentState(int layer) const {
    const LayerPlayer* player = _run ? _run->Player(layer) : nullptr;
    // Relies on the run's players matching the layers of `_controller`. The name is a view into
    // the graph and must not outlive it.
    return player != nullptr ? _controller->layers[layer].states[player->CurrentState()].name : std::string_view();
}

std::vector<StateBehaviour*> Animator::Behaviours() const {
    return _run ? _run->Behaviours() : std::vector<StateBehaviour*>();
}

Event<>& Animator::ClipEvent(std::string_view name) {
    const auto known = _clipEvents.find(name);
    // The event is made on first asking, whether or not a clip raises it. Map entries stay in
    // place, so the reference holds while others are added.
    return known != _clipEvents.end() ? known->second : _clipEvents[std::string(name)];
}

Object* Animator::GetBoneTransform(HumanBone bone) const {
    return FindBone(GetObject(), bone);
}

void Animator::OnLoaded() {
    SetController(_controller);
}

void Animator::OnEnable() {
    Application::On(Phase::Animators).Subscribe(this, &Animator::Animate);
}

void Animator::OnDisable() {
    Application::On(Phase::Animators).Unsubscribe(this, &Animator::Animate);
}

void Animator::OnDeactivated() {
    if (const auto run = _run) {
        run->Reset();
    }
}

void Animator::OnDestroy() {
    SetController(nullptr);
}

void Animator::Animate() {
    // The copy keeps the run alive should one of its callbacks assign another graph.
    if (const auto run = _run; run && IsActiveAndEnabled()) {
        // At speed 0.5, a frame of 0.02 s moves the run on by 0.01 s.
        run->Update(_speed * (_realTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()));
    }
}

void Animator::Set(ParameterId id, ParameterKind kind, float value) {
    if (float* parameter = _run ? _run->Parameter(id, kind) : nullptr) {
        *parameter = value;
    }
}

float Animator::Get(ParameterId id, ParameterKind kind) const {
    const float* parameter = _run ? _run->Parameter(id, kind) : nullptr;
    return parameter != nullptr ? *parameter : 0;
}

} // namespace quendrix::engine
