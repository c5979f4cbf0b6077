/*
 * Builds a graph from its data and turns the names in it into indices, so a misspelt name fails at
 * loading. The order of reading matters: conditions need the parameters, transitions need the
 * conditions and the default blend, and masks need the objects that the clips bring in. Clips are
 * only gathered at first, and each is read when a state first plays it. All clips of a graph share
 * one set of tables.
 */
#include "engine/animation/animator_graph.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"

namespace quendrix::engine {
namespace {

/// The place of the item that the field names.
template <class Named>
size_t IndexOf(const std::vector<Named>& items, const Field& name, std::string_view what) {
    const auto item = std::ranges::find(items, name.Text(), &Named::name);
    if (item == items.end()) {
        name.Fail(fmt::format("there is no {} '{}'", what, name.Text()));
    }
    return static_cast<size_t>(item - items.begin());
}

std::vector<Field> ItemsOf(Fields& fields, std::string_view name) {
    const auto list = fields.Take(name);
    return list ? list->Items() : std::vector<Field>();
}

std::vector<Field> MembersOf(Fields& fields, std::string_view name) {
    const auto map = fields.Take(name);
    return map ? map->Members() : std::vector<Field>();
}

Field TakeRequired(Fields& fields, std::string_view name) {
    const auto field = fields.Take(name);
    if (!field) {
        fields.Fail(fmt::format("the field '{}' is missing", name));
    }
    // Reached only with a field, so `Fail` must not return.
    return *field;
}

// Fills one graph in place and keeps what is needed only while reading.
class GraphReader {
public:
    explicit GraphReader(AnimatorGraph& graph) : _graph(graph) {}

    void Read(Fields& fields) {
        ReadParameters(fields);
        // Each condition is parsed with those read before it, so it can build on them but not on
        // later ones.
        for (const Field& condition : MembersOf(fields, "conditions")) {
            _conditions.emplace(condition.Key(), ReadCondition(condition));
        }
        // The graph's own clips come first, so that one can stand in for a shared one.
        _authoredClips = MembersOf(fields, "clips");
        // The search by name takes the first match, so among the files an earlier one wins over a
        // later one.
        for (const Field& file : ItemsOf(fields, "clipFiles")) {
            std::ranges::copy(Field{&Assets::Data(Assets::NameIn(file))}.Members(), std::back_inserter(_authoredClips));
        }
        fields.Optional("blend", _defaultBlendSeconds);

        // The bottom layer is read from the graph's own fields and has full weight.
        ReadStates(fields, _graph.layers.emplace_back(AnimatorLayer{.weight = 1}));
        for (const Field& layer : ItemsOf(fields, "layers")) {
            ReadUpperLayer(layer);
        }
        // A mask made when 5 objects were known grows to 7 if later layers add 2, and the new ones
        // are masked out. An empty mask stays empty, since that means no limit.
        for (AnimatorLayer& layer : _graph.layers) {
            // Later layers may have named more objects.
            layer.mask.resize(layer.mask.empty() ? 0 : _graph.tables.targets.size());
        }
    }

private:
    void ReadParameters(Fields& fields) {
        for (const Field& kind : MembersOf(fields, "parameters")) {
            for (const Field& name : kind.Items()) {
                const ParameterId id(name.Text());
                // The ids are compared across all kinds, so a float and a trigger cannot share a
                // name.
                if (std::ranges::count(_graph.parameters, id, &AnimatorParameter::id) > 0) {
                    name.Fail(fmt::format("'{}' is given twice", name.Text()));
                }
                _graph.parameters.push_back({name.Text(), DecodeKey<ParameterKind>(kind), id});
            }
        }
    }

    Condition ReadCondition(const Field& field) const {
        try {
            // Errors of the parser carry no place in the data, so they are raised again at the
            // field.
            return Condition::Parse(field.Text(), _graph.parameters, _conditions);
        } catch (const std::invalid_argument& error) {
            field.Fail(error.what());
        }
    }

    void ReadUpperLayer(const Field& field) {
        // The reference holds only because no layer is added while this one is read.
        AnimatorLayer& layer = _graph.layers.emplace_back();
        Fields fields(field);
        fields.Optional("weight", layer.weight);
        fields.Optional("fade", layer.fadeSeconds);
        fields.Optional("additive", layer.additive);
        if (field.node->Find("states") != nullptr) {
            ReadStates(fields, layer);
        } else {
            // Without `states` the layer is itself a single state without a name, and its `play`,
            // `speed` and the like stand among the layer's own fields.
            ReadState(fields, layer, layer.states.emplace_back());
        }
        // Comes after the states, whose clips enter the objects in the table. A mask can therefore
        // name only objects that the clips read so far animate.
        for (const Field& name : ItemsOf(fields, "mask")) {
            layer.mask.resize(_graph.tables.targets.size());
            layer.mask[IndexOf(_graph.tables.targets, name, "animated object")] = true;
        }
        fields.RefuseUnknown();
    }

    void ReadStates(Fields& fields, AnimatorLayer& layer) {
        const std::vector<Field> states = MembersOf(fields, "states");
        if (states.empty()) {
            fields.Fail("expected at least one state");
        }
        // All names go in before any state is read. A transition can then lead to a later state,
        // and the list does not grow while `ReadState` holds a reference into it.
        for (const Field& state : states) {
            layer.states.push_back({.name = state.Key()});
        }
        for (size_t index = 0; index < states.size(); ++index) {
            Fields stateFields(states[index]);
            ReadState(stateFields, layer, layer.states[index]);
            stateFields.RefuseUnknown();
        }
        for (const Field& transition : ItemsOf(fields, "any")) {
            layer.fromAny.push_back(ReadTransition(transition, layer));
        }
    }

    void ReadState(Fields& fields, const AnimatorLayer& layer, AnimatorState& state) {
        if (const auto motion = fields.Take("play")) {
            state.motion = ReadMotion(*motion);
        }
        fields.Optional("speed", state.speed);
        // Written this way round so that it refuses NaN too.
        if (!(state.speed >= 0)) {
            fields.Fail("a state cannot play backwards");
        }
        if (const auto behaviour = fields.Take("behaviour")) {
            state.behaviour = State<StateBehaviourTypes>().Find(*behaviour);
            // Taken only beside a behaviour, because `MakeBehaviour` needs an object to decode
            // them into.
            state.settings = fields.Take("settings");
            // Bad settings should show when the graph is loaded.
            state.MakeBehaviour();
        }
        for (const Field& transition : ItemsOf(fields, "next")) {
            state.next.push_back(ReadTransition(transition, layer));
        }
    }

    // The destination is looked up in the given layer alone, so a transition cannot cross layers.
    Transition ReadTransition(const Field& field, const AnimatorLayer& layer) const {
        Fields fields(field);
        Transition transition{.when = ReadCondition(TakeRequired(fields, "when")),
                              .to = IndexOf(layer.states, TakeRequired(fields, "to"), "state"),
                              .blendSeconds = _defaultBlendSeconds};
        fields.Optional("blend", transition.blendSeconds);
        fields.Optional("self", transition.self);
        fields.RefuseUnknown();
        return transition;
    }

    // A plain value names a clip and a map is a blend. Choices are read by the same method, so a
    // blend can hold further blends.
    Motion ReadMotion(const Field& field) {
        if (field.IsScalar()) {
            return {.clip = ClipIndex(field)};
        }
        Fields fields(field);
        const Field by = TakeRequired(fields, "by");
        Motion blend{.parameter = IndexOf(_graph.parameters, by, "parameter")};
        // Every member except `by` is a choice with its threshold as the key: `by: speed, 0: idle,
        // 4: run` gives `idle` at 0 and `run` at 4.
        for (const Field& choice : field.Members()) {
            if (choice.node != by.node) {
                blend.choices.emplace_back(ReadMotion(choice)).threshold = DecodeKey<float>(choice);
            }
        }
        if (blend.choices.size() < 2) {
            field.Fail("a blend needs at least two choices");
        }
        // `Motion` promises this order, so the author may list the choices in any.
        std::ranges::sort(blend.choices, {}, &Motion::threshold);
        return blend;
    }

    /// Reads a clip when it is first played, so a shared file's other clips ask nothing of this graph's rig.
    size_t ClipIndex(const Field& name) {
        // The size is the place the clip is about to take: with 3 clips read, a new name gets 3. A
        // known name keeps its old index, and its clip is not read again.
        const auto [place, isNew] = _clipIndices.emplace(name.Text(), _graph.clips.size());
        if (isNew) {
            const auto authored = std::ranges::find(_authoredClips, name.Text(), &Field::Key);
            if (authored == _authoredClips.end()) {
                name.Fail(fmt::format("there is no clip '{}'", name.Text()));
            }
            _graph.clips.push_back(Clip::Read(*authored, _graph.tables));
        }
        return place->second;
    }

    AnimatorGraph& _graph;
    Condition::Named _conditions;
    std::vector<Field> _authoredClips;
    std::map<std::string, size_t> _clipIndices;
    // In seconds, for transitions that give no `blend` of their own. It must be set before the
    // states are read.
    float _defaultBlendSeconds = 0;
};

} // namespace

// Each call makes a new object, so animators that share the graph do not share behaviours.
std::unique_ptr<StateBehaviour> AnimatorState::MakeBehaviour() const {
    std::unique_ptr<StateBehaviour> made = behaviour != nullptr ? behaviour() : nullptr;
    if (settings) {
        Decode(*settings, *made);
    }
    return made;
}

// Appends to the graph's lists and takes the first layer for the bottom one, so the graph must
// still be empty.
void AnimatorGraph::Describe(Fields& fields) {
    GraphReader(*this).Read(fields);
}

} // namespace quendrix::engine
