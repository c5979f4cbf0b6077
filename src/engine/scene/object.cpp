/*
 * Keeps the scene tree's links, sibling order and activation in step, and tells components when
 * these change. Parents own their children, so a move takes the owning pointer out with `Detach`
 * and inserts it elsewhere. Changes that can switch objects on or off go through
 * `RefreshActivation`, which updates the subtree's flags and then calls `Component::Reconcile`.
 * `Destroy` only queues the object on the scene.
 */
#include "engine/scene/object.h"

#include <fmt/format.h>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace quendrix::engine {
namespace {

void Notify(const std::vector<Component*>& components, void (Component::*hook)()) {
    for (Component* component : components) {
        Guarded([&] { (component->*hook)(); });
    }
}

} // namespace

Object::Object() = default;
Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    Object& object = (parent != nullptr ? *parent : Scene::Current()._root).NewChild();
    object._name = std::move(name);
    object.RefreshActivation();
    object._parent->NotifyChildrenChanged();
    return object;
}

void Object::Destroy() {
    Scene::Current()._doomedObjects.emplace_back(this);
}

std::string Object::Path() const {
    return Parent() != nullptr ? _parent->Path() + '/' + _name : _name;
}

void Object::SetLayer(int layer) {
    if (std::exchange(_layer, layer) != layer) {
        Notify(GetComponents<Component>(), &Component::OnLayerChanged);
    }
}

void Object::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) {
        RefreshActivation();
    }
}

void Object::SetParent(Object* parent, Keep keep) {
    Object& next = parent != nullptr ? *parent : Scene::Current()._root;
    Object& previous = *_parent;
    if (&next == &previous) {
        return;
    }
    // Moving an object below itself would form a loop cut off from the scene's root.
    if (next.IsWithin(*this)) {
        throw std::invalid_argument(fmt::format("{} cannot be put inside itself", Path()));
    }
    // Copied before the links change, because afterwards the pose would be computed from the new
    // parent.
    const WorldPose world = World();
    next._children.push_back(Detach());
    _parent = &next;
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPosition(world.matrix[3]);
        SetRotation(world.rotation);
        const Vec3 parentScale = next.LossyScale();
        // World scale 6 under a parent scale of 2 gives 3; on an axis where the parent's scale is
        // 0, the quotient is dropped and the old local scale stays.
        SetLocalScale(glm::mix(world.scale / parentScale, _localScale, glm::equal(parentScale, Vec3(0))));
    }
    Notify(GetComponentsInChildren<Component>(Search::IncludeInactive), &Component::OnParentChanged);
    previous.NotifyChildrenChanged();
    next.NotifyChildrenChanged();
    RefreshActivation();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children(_children.size());
    std::ranges::transform(_children, children.begin(), &std::unique_ptr<Object>::get);
    return children;
}

int Object::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    std::unique_ptr<Object> self = Detach();
    auto& siblings = _parent->_children;
    // The object is already out of the list, so the count excludes it: moving A in A B C D to 3 or
    // to 9 inserts at 3, behind D.
    siblings.insert(siblings.begin() + Clamp(index, 0, _parent->ChildCount()), std::move(self));
    _parent->NotifyChildrenChanged();
}

Object* Object::Find(std::string_view path) {
    if (path.empty()) {
        return this;
    }
    const std::string_view step = path.substr(0, path.find('/'));
    Object* next = nullptr;
    if (step == ".") {
        next = this;
    } else if (step == "..") {
        next = Parent();
    } else if (step.starts_with('$')) {
        std::vector<Object*> found;
        FindDescendants(step.substr(1), found);
        next = found.size() == 1 ? found.front() : nullptr;
    } else if (const auto child = std::ranges::find(_children, step, &Object::_name); child != _children.end()) {
        next = child->get();
    }
    // For `Arm/Hand` the next call gets the text from index 4, `Hand`; for `Hand` the `min` yields
    // an empty path, which ends the search at that object.
    return next != nullptr ? next->Find(path.substr(std::min(step.size() + 1, path.size()))) : nullptr;
}

void Object::FindDescendants(std::string_view name, std::vector<Object*>& found) const {
    for (const auto& child : _children) {
        if (child->_name == name) {
            found.push_back(child.get());
        }
        // The search goes on below a match, so a nested object of the same name makes `$Name`
        // ambiguous.
        child->FindDescendants(name, found);
    }
}

Object& Object::NewChild() {
    Object& child = *_children.emplace_back(new Object());
    child._parent = this;
    return child;
}

// `_parent` still points to the old parent afterwards; `SetSiblingIndex` relies on that, and
// `SetParent` replaces it.
std::unique_ptr<Object> Object::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

Component& Object::Adopt(std::unique_ptr<Component> component) {
    component->_object = this;
    return *_components.emplace_back(std::move(component));
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = Adopt(std::move(component));
    Guarded([&] { attached.OnLoaded(); });
    // On an inactive object this runs no creation hook; that waits until a later
    // `RefreshActivation` finds it active.
    attached.Reconcile();
    return attached;
}

void Object::RefreshActivation() {
    // All switches are set before any hook runs, so each hook sees the final state of the subtree.
    std::vector<Component*> affected;
    PropagateActivation(affected);
    // Stability keeps parents before children where orders are equal: with 0, -5, 0 the -5 goes
    // first, then the two zeros in tree order.
    std::ranges::stable_sort(affected, {}, &Component::ExecutionOrder);
    for (Component* component : affected) {
        component->Reconcile();
    }
}

void Object::PropagateActivation(std::vector<Component*>& affected) {
    const bool active = _activeSelf && !_dying && _parent->_activeInHierarchy;
    // An unchanged flag ends the descent, since the flags below were worked out from the same
    // value: a child that is itself switched off stays off when its parent comes on, and its
    // subtree is skipped.
    if (std::exchange(_activeInHierarchy, active) != active) {
        AppendComponents(affected);
        for (const auto& child : _children) {
            child->PropagateActivation(affected);
        }
    }
}

void Object::NotifyChildrenChanged() const {
    Notify(GetComponents<Component>(), &Component::OnChildrenChanged);
}

} // namespace quendrix::engine
