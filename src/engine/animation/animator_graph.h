#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/condition.h"
#include "engine/animation/state_behaviour.h"

namespace quendrix::engine {

/// What a state plays: a clip, or a blend of motions by a parameter.
struct Motion {
    size_t clip = 0;
    /// None for a clip; else two or more, in order of threshold.
    std::vector<Motion> choices;
    size_t parameter = 0;
    /// As one of a blend's choices: the value of the blend's parameter at which this alone plays.
    float threshold = 0;
};

struct Transition {
    Condition when;
    size_t to = 0;
    float blendSeconds = 0;
    /// Whether a transition from any state also leads from its own destination.
    bool self = false;
};

struct AnimatorState {
    std::string name;
    std::optional<Motion> motion;
    float speed = 1;
    std::vector<Transition> next;
    StateBehaviourTypes::Factory behaviour = nullptr;
    std::optional<Field> settings;

    /// Null for a state that carries none.
    std::unique_ptr<StateBehaviour> MakeBehaviour() const;
};

struct AnimatorLayer {
    /// The first is the default.
    std::vector<AnimatorState> states;
    std::vector<Transition> fromAny;
    float weight = 0;
    /// How long a change of weight from 0 to 1 takes to show.
    float fadeSeconds = 0;
    /// Adds its clips to the layers below rather than replacing them.
    bool additive = false;
    /// By target; empty when the layer may move them all.
    std::vector<bool> mask;
};

/// An animator's controller: a data asset that any number of animators share. docs/animation.md gives the format.
struct AnimatorGraph {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    std::vector<Clip> clips;
    ClipTables tables;

    void Describe(Fields& fields);
};

} // namespace quendrix::engine
