/*
 * Turns authored data into blueprints, and blueprints into live objects. Of reads a named template
 * once and caches it; Read copies the included template and lays the object's own members over the
 * copy through ApplyMember. Instantiate then builds the object tree, fills the components and
 * calls OnLoaded, in three passes. Each authored field carries a depth: how many parents up from
 * its object the root of the template that wrote it lies.
 */
#include "engine/scene/blueprint.h"

#include <cctype>
#include <set>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"

namespace quendrix::engine {
namespace {

struct Blueprints {
    std::map<std::string, Blueprint> finished;
    // Names whose reading has begun but not ended. Meeting one again means that a template
    // includes itself, directly or through others.
    std::set<std::string> reading;
};

bool SaysRemove(const Field& field) {
    return field.IsScalar() && field.Text() == "remove";
}

} // namespace

const Blueprint& Blueprint::Of(const std::string& name) {
    Blueprints& blueprints = State<Blueprints>();
    if (const auto known = blueprints.finished.find(name); known != blueprints.finished.end()) {
        return known->second;
    }
    const Field root{&Assets::Data(name)};
    // Stands outside the try, so that a failure here leaves the name for the outer read to erase.
    if (!blueprints.reading.insert(name).second) {
        root.Fail("the template includes itself");
    }
    try {
        // The right side is evaluated first, so a Read that throws leaves no empty entry in
        // finished. Map entries keep their address, so returned references survive later
        // additions.
        const Blueprint& blueprint = blueprints.finished[name] = Read(root, 0);
        blueprints.reading.erase(name);
        return blueprint;
    } catch (...) {
        blueprints.reading.erase(name);
        throw;
    }
}

Blueprint Blueprint::Read(const Field& object, int depth) {
    const DataNode* included = object.node->Find("template");
    Blueprint blueprint = included != nullptr ? Of(Assets::NameIn({included})) : Blueprint();
    for (const Field& member : object.Members()) {
        // Both keys are already dealt with: the template was copied above, and AddChild reads
        // "before" to choose the place.
        if (member.node != included && member.Key() != "before") {
            blueprint.ApplyMember(member, depth);
        }
    }
    return blueprint;
}

void Blueprint::Apply(const Field& object, int depth) {
    for (const Field& member : object.Members()) {
        ApplyMember(member, depth);
    }
}

void Blueprint::ApplyMember(const Field& member, int depth) {
    const std::string& key = member.Key();
    if (key == "name") {
        Decode(member, _name);
    } else if (key == "tag") {
        Decode(member, _tag);
    } else if (key == "layer") {
        _layer = Layers::Index(member);
    } else if (key == "active") {
        Decode(member, _active);
    } else if (key == "position") {
        Decode(member, _position);
    } else if (key == "rotation") {
        Decode(member, _rotation);
    } else if (key == "scale") {
        Decode(member, _scale);
    } else if (key == "components") {
        for (const Field& component : member.Members()) {
            ApplyComponent(component.Key(), component, depth);
        }
    } else if (key == "children") {
        for (const Field& child : member.Items()) {
            AddChild(child, depth + 1);
        }
    } else if (key == "overrides") {
        for (const Field& override : member.Members()) {
            ApplyOverride(override, depth);
        }
    } else if (const std::string* type = State<ComponentTypes>().FindShorthand(key)) {
        ApplyComponent(*type, member, depth);
    } else if (std::isupper(static_cast<unsigned char>(key[0])) != 0) {
        ApplyComponent(key, member, depth);
    } else {
        member.Fail(fmt::format("unknown field '{}'", key));
    }
}

// Merges authored fields into the component with the same key, or adds one when there is none.
// With "replaces", the earlier component keeps its place and its old fields but takes the new key
// and type.
void Blueprint::ApplyComponent(const std::string& key, const Field& authored, int depth) {
    const DataNode* replaces = authored.node->Find("replaces");
    const std::string& earlier = replaces != nullptr ? Field{replaces}.Text() : key;
    auto component = std::ranges::find(_components, earlier, &AuthoredComponent::key);
    if (component == _components.end()) {
        if (replaces != nullptr || SaysRemove(authored)) {
            authored.Fail(fmt::format("there is no {} here", earlier));
        }
        component = _components.emplace(_components.end());
    } else if (SaysRemove(authored)) {
        _components.erase(component);
        return;
    }

    // The part after '#' only tells components of one type apart: "Sun#a" and "Sun#b" are two
    // entries of type "Sun". Without a '#', the whole key is the type.
    const std::string type = key.substr(0, key.find('#'));
    component->key = key;
    component->where = authored.node;
    component->factory = State<ComponentTypes>().Find(type);
    if (component->factory == nullptr) {
        authored.Fail(fmt::format("unknown component type '{}'", type));
    }
    for (const Field& field : authored.Members()) {
        if (field.node != replaces) {
            // A later value takes the place of an earlier one with the same key and brings its own
            // depth, so it is resolved from the root of whoever wrote it last.
            std::erase_if(component->fields, [&](const AuthoredField& old) { return old.value->key == field.Key(); });
            component->fields.push_back({field.node, depth});
        }
    }
}

void Blueprint::ApplyOverride(const Field& override, int depth) {
    std::vector<Blueprint*> chain{this};
    std::vector<std::vector<Blueprint*>> matches;
    Match(override.Key(), chain, matches);
    // The chain begins with this blueprint, so a length under 2 means an empty path that names the
    // blueprint itself.
    if (matches.size() != 1 || matches.front().size() < 2) {
        override.Fail(fmt::format("'{}' does not name exactly one object", override.Key()));
    }
    chain = matches.front();
    if (SaysRemove(override)) {
        auto& siblings = chain[chain.size() - 2]->_children;
        // The last link points into the siblings' own storage, so the difference is its index.
        siblings.erase(siblings.begin() + (chain.back() - siblings.data()));
    } else {
        // A chain of this, a child and a grandchild at depth 0 gives 0 + 3 - 1 = 2, the steps from
        // the target back to the root that holds the override.
        chain.back()->Apply(override, depth + static_cast<int>(chain.size()) - 1);
    }
}

// Collects every chain of blueprints that fits the path. A step is a child's name; with a leading
// '$' it fits at any level below, so "body/$hand" finds each "hand" anywhere under "body".
void Blueprint::Match(std::string_view path, std::vector<Blueprint*>& chain,
                      std::vector<std::vector<Blueprint*>>& matches) {
    if (path.empty()) {
        matches.push_back(chain);
        return;
    }
    const std::string_view step = path.substr(0, path.find('/'));
    const bool anyDepth = step.starts_with('$');
    for (Blueprint& child : _children) {
        chain.push_back(&child);
        if (child._name == step.substr(anyDepth ? 1 : 0)) {
            // The last step has no slash after it, so the start is held to the path's end, where
            // substr gives an empty path instead of throwing.
            child.Match(path.substr(std::min(step.size() + 1, path.size())), chain, matches);
        }
        if (anyDepth) {
            // Searches on with the same path even below a match, so that a second object of that
            // name is noticed and ApplyOverride refuses the path.
            child.Match(path, chain, matches);
        }
        chain.pop_back();
    }
}

void Blueprint::AddChild(const Field& child, int depth) {
    auto place = _children.end();
    if (const DataNode* before = child.node->Find("before")) {
        place = std::ranges::find(_children, Field{before}.Text(), &Blueprint::_name);
        if (place == _children.end()) {
            before->Fail(fmt::format("there is no sibling '{}'", before->scalar));
        }
    }
    _children.insert(place, Read(child, depth));
}

Object& Blueprint::Instantiate(const Placement& placement) const {
    Object& parent = placement.parent != nullptr ? *placement.parent : Scene::Current()._root;
    Object& object = parent.NewChild();
    Made made;
    try {
        // The whole tree exists before any field is filled, and all fields are filled before the
        // first OnLoaded, so neither pass meets a half-built tree.
        Build(object, made);
        for (const auto& [component, authored] : made) {
            Fill(*component, *authored);
        }
        for (const auto& [component, authored] : made) {
            component->OnLoaded();
        }
    } catch (...) {
        // A failure in any pass takes the unfinished object out of its parent before the error
        // travels on.
        object.Detach();
        throw;
    }
    if (placement.position) {
        object.SetPosition(*placement.position);
    }
    if (placement.rotation) {
        object.SetRotation(*placement.rotation);
    }
    // Placement may override the authored active flag; activation is refreshed only after the pose
    // and this flag are set.
    object._activeSelf = placement.active.value_or(object._activeSelf);
    parent.NotifyChildrenChanged();
    object.RefreshActivation();
    return object;
}

void Blueprint::Build(Object& object, Made& made) const {
    object._name = _name;
    object._tag = _tag;
    object._layer = _layer;
    object._activeSelf = _active;
    object._localPosition = _position;
    object._localRotation = _rotation;
    object._localScale = _scale;
    for (const AuthoredComponent& authored : _components) {
        // Keeps a pointer to the authored component, so the blueprint must stay unchanged until
        // Instantiate has filled them all.
        made.emplace_back(&object.Adopt(authored.factory()), &authored);
    }
    for (const Blueprint& child : _children) {
        child.Build(object.NewChild(), made);
    }
}

void Blueprint::Fill(Component& component, const AuthoredComponent& authored) {
    std::vector<Field> members;
    for (const auto& [value, depth] : authored.fields) {
        Object* root = component._object;
        // Climbs from the component's object to the root of the authoring template: depth 0 stays
        // on the object itself, depth 2 reaches its grandparent.
        for (int step = 0; step < depth; ++step) {
            root = root->_parent;
        }
        members.push_back({value, component._object, root});
    }
    Fields fields(*authored.where, std::move(members));
    fields.Optional("enabled", component._enabled);
    component.Describe(fields);
    // Comes after Describe, because only then has the component asked for all the fields it knows.
    fields.RefuseUnknown();
}

} // namespace quendrix::engine
