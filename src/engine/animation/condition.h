#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/parameters.h"

namespace quendrix::engine {

/// The test of a transition, such as `HasTarget and (not Defending or Distance < 12)`, with its names resolved.
class Condition {
public:
    /// Conditions that others may use by name.
    using Named = std::map<std::string, Condition, std::less<>>;

    struct Inputs {
        /// By parameter index. Bools and triggers are 0 or 1.
        std::span<const float> parameters;
        /// `time`: seconds since the state was entered.
        float time = 0;
        /// `finished`: the state's clip has played through once.
        bool finished = false;
    };

    /// Throws std::invalid_argument, saying what is wrong.
    static Condition Parse(std::string_view text, std::span<const AnimatorParameter> parameters, const Named& named);

    bool Holds(const Inputs& inputs) const { return Value(_nodes.size() - 1, inputs) != 0; }
    /// The indices of the triggers that a transition on this condition uses up: all but those under a `not`.
    std::span<const size_t> Triggers() const { return _triggers; }

private:
    class Parser;

    enum class Operation {
        Number,
        Parameter,
        Time,
        Finished,
        Not,
        And,
        Or,
        Less,
        LessOrEqual,
        Greater,
        GreaterOrEqual,
        Equal,
        NotEqual
    };

    /// Nodes are in postfix order: a node's last operand stands just before it.
    struct Node {
        Operation operation;
        /// A parameter's index, or how far back the first of two operands stands.
        size_t index = 0;
        float number = 0;
    };

    Condition() = default;

    float Value(size_t at, const Inputs& inputs) const;

    std::vector<Node> _nodes;
    std::vector<size_t> _triggers;
};

} // namespace quendrix::engine
