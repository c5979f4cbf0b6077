/*
 * Compiles the text of a condition into a flat postfix list of nodes and evaluates that list
 * against live inputs. The parser holds one token ahead; each grammar level appends its node after
 * those of its operands, so the root of the whole expression ends up last. Evaluation starts at
 * that root and recurses backwards through the list. Names become indices or copied nodes during
 * parsing, so a test at run time looks nothing up by name. Errors in the text leave as
 * std::invalid_argument.
 */
#include "engine/animation/condition.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace quendrix::engine {
namespace {

// Dot and minus belong to words so that `-1.5` is a single token, which also makes `a-b` one word.
// The cast is needed because std::isalnum is undefined for negative char values.
bool IsWordLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '_' || letter == '.' || letter == '-';
}

} // namespace

/// Recursive descent. From loose to tight: `or`, `and`, `not`, comparisons.
class Condition::Parser {
public:
    // Keeps views and a reference, so all three arguments must outlive the parser.
    Parser(std::string_view text, std::span<const AnimatorParameter> parameters, const Named& named)
        : _rest(text), _parameters(parameters), _named(named) {}

    Condition Parse() {
        // Loads the first token; the grammar methods expect one to be waiting.
        Advance();
        Alternatives();
        // A token left over means that two operands stand side by side: `A B` stops here at `B`.
        if (!_token.empty()) {
            Expected("'and' or 'or'");
        }
        // The move is explicit because a member, unlike a local, would be copied on return.
        return std::move(_result);
    }

private:
    void Alternatives() {
        Requirements();
        // The loop groups from the left: `a or b or c` becomes `(a or b) or c`.
        while (Accept("or")) {
            Combine(Operation::Or, &Parser::Requirements);
        }
    }

    void Requirements() {
        Negation();
        while (Accept("and")) {
            Combine(Operation::And, &Parser::Negation);
        }
    }

    void Negation() {
        if (!Accept("not")) {
            Comparison();
            return;
        }
        // Triggers found under the `not` are cut off again. In `A and not B`, with two triggers,
        // the count is 1 here and 2 after the operand, and goes back to 1, so only A is used up.
        const size_t triggers = _result._triggers.size();
        Negation();
        _result._triggers.resize(triggers);
        _result._nodes.push_back({Operation::Not});
    }

    void Comparison() {
        static constexpr std::pair<std::string_view, Operation> kSigns[] = {
            {"<", Operation::Less},    {"<=", Operation::LessOrEqual},    {"==", Operation::Equal},
            {">", Operation::Greater}, {">=", Operation::GreaterOrEqual}, {"!=", Operation::NotEqual}};
        Operand();
        // Tokens are compared whole, so `<` cannot match the start of `<=`. At most one sign is
        // taken: in `1 < x < 5` the second `<` is left over and reported by the caller.
        for (const auto& [sign, operation] : kSigns) {
            if (Accept(sign)) {
                Combine(operation, &Parser::Operand);
                return;
            }
        }
    }

    void Operand() {
        // Parentheses add no node; they only restart the grammar at its loosest level.
        if (Accept("(")) {
            Alternatives();
            if (!Accept(")")) {
                Expected("')'");
            }
            return;
        }
        if (_token.empty() || !IsWordLetter(_token.front())) {
            Expected("a name or a number");
        }
        Word(_token);
        Advance();
    }

    void Word(std::string_view word) {
        std::vector<Node>& nodes = _result._nodes;
        const char* const end = word.data() + word.size();
        // The order of these tests decides which meaning wins: a parameter called `time` hides the
        // built-in word, and so does an earlier condition of that name.
        if (const auto parameter = std::ranges::find(_parameters, word, &AnimatorParameter::name);
            parameter != _parameters.end()) {
            nodes.push_back({Operation::Parameter, static_cast<size_t>(parameter - _parameters.begin())});
            if (parameter->kind == ParameterKind::Trigger) {
                _result._triggers.push_back(nodes.back().index);
            }
        } else if (const auto named = _named.find(word); named != _named.end()) {
            // The nodes can be copied unchanged because operands are found by distance, not by
            // absolute position.
            std::ranges::copy(named->second._nodes, std::back_inserter(nodes));
            std::ranges::copy(named->second._triggers, std::back_inserter(_result._triggers));
        } else if (word == "time") {
            nodes.push_back({Operation::Time});
        } else if (word == "finished") {
            // The number must fill the word: `12m` stops at the `m` and falls through to the
            // error.
            nodes.push_back({Operation::Finished});
        } else if (float number = 0; std::from_chars(word.data(), end, number).ptr == end) {
            nodes.push_back({.operation = Operation::Number, .number = number});
        } else {
            throw std::invalid_argument(fmt::format("'{}' is neither a parameter nor an earlier condition", word));
        }
    }

    /// Joins what was parsed last with the operand that follows.
    void Combine(Operation operation, void (Parser::*parseOperand)()) {
        // The first operand's root is the newest node at this point. For `a < 3`, `a` is node 0,
        // so first is 0; after `3` the size is 2, and node 2 stores 2 - 0 = 2, the way back to
        // `a`. The distance also spans any nodes inside the second operand.
        const size_t first = _result._nodes.size() - 1;
        (this->*parseOperand)();
        _result._nodes.push_back({operation, _result._nodes.size() - first});
    }

    bool Accept(std::string_view token) {
        if (_token != token) {
            return false;
        }
        Advance();
        return true;
    }

    void Advance() {
        // With only blanks left the search returns npos, which the minimum turns into the
        // remaining size.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(" \n"), _rest.size()));
        auto length = static_cast<size_t>(std::ranges::find_if_not(_rest, IsWordLetter) - _rest.begin());
        if (length == 0) {
            // A sign takes a following `=` with it, except `)`, so that `(a)==1` splits into `)`
            // and `==`. At the end of the text the length is 1 but substr clips it, and the empty
            // token marks the end.
            length = _rest.size() > 1 && _rest[1] == '=' && _rest[0] != ')' ? 2 : 1;
        }
        _token = _rest.substr(0, length);
        _rest.remove_prefix(_token.size());
    }

    [[noreturn]] void Expected(std::string_view what) const {
        throw std::invalid_argument(_token.empty() ? fmt::format("expected {} at the end", what)
                                                   : fmt::format("expected {} before '{}'", what, _token));
    }

    std::string_view _token;
    std::string_view _rest;
    std::span<const AnimatorParameter> _parameters;
    const Named& _named;
    Condition _result;
};

Condition Condition::Parse(std::string_view text, std::span<const AnimatorParameter> parameters, const Named& named) {
    return Parser(text, parameters, named).Parse();
}

// The operands are lambdas so that `and` and `or` can skip their second one. Any value but 0
// counts as true, so a float parameter can stand alone as a test.
float Condition::Value(size_t at, const Inputs& inputs) const {
    const Node& node = _nodes[at];
    const auto first = [&] { return Value(at - node.index, inputs); };
    const auto last = [&] { return Value(at - 1, inputs); };
    const auto truth = [](bool holds) { return holds ? 1.0F : 0.0F; };
    switch (node.operation) {
        case Operation::Number: break;
        case Operation::Parameter: return inputs.parameters[node.index];
        case Operation::Time: return inputs.time;
        case Operation::Finished: return truth(inputs.finished);
        case Operation::Not: return truth(last() == 0);
        case Operation::And: return truth(first() != 0 && last() != 0);
        case Operation::Or: return truth(first() != 0 || last() != 0);
        case Operation::Less: return truth(first() < last());
        case Operation::LessOrEqual: return truth(first() <= last());
        case Operation::Greater: return truth(first() > last());
        case Operation::GreaterOrEqual: return truth(first() >= last());
        case Operation::Equal: return truth(first() == last());
        case Operation::NotEqual: return truth(first() != last());
    }
    return node.number;
}

} // namespace quendrix::engine
