/*
 * Drives the components' hooks through the phases of a frame and frees what was doomed at its end.
 * Enabled components wait in `_enabled` until StartEnabled runs their start hook and List sorts
 * them into the per-frame lists, which Tick walks. Those lists hold references that are not tested
 * before use, so DestroyDoomed drops the emptied ones as it frees components.
 */
#include "engine/scene/scene.h"

#include "engine/core/application.h"

namespace quendrix::engine {
namespace {

int OrderOf(const Ref<Component>& component) {
    return component->ExecutionOrder();
}

// Has to run before a sort by OrderOf, which dereferences every reference.
void DropDestroyed(std::vector<Ref<Component>>& components) {
    std::erase_if(components, std::logical_not());
}

} // namespace

template <class Notify>
void Scene::Broadcast(Notify notify) {
    // Gathered before any hook runs, so the walk does not depend on what the hooks do to the
    // hierarchy. Equal orders keep the order in which they were found.
    std::vector<Component*> components = FindAll<Component>();
    std::ranges::stable_sort(components, {}, &Component::ExecutionOrder);
    for (Component* component : components) {
        if (component->_stage != Component::Stage::Dormant) {
            Guarded([&] { notify(*component); });
        }
    }
}

Scene::Scene() {
    _root._activeInHierarchy = true;

    Application::On(Phase::Begin).Subscribe(this, &Scene::StartEnabled);
    Application::On(Phase::FixedUpdate).Subscribe(this, [this] {
        Tick(Component::FixedTick, &Component::OnFixedUpdate);
    });
    Application::On(Phase::Update).Subscribe(this, [this] { Tick(Component::UpdateTick, &Component::OnUpdate); });
    Application::On(Phase::LateUpdate).Subscribe(this, [this] { Tick(Component::LateTick, &Component::OnLateUpdate); });
    Application::On(Phase::Destroy).Subscribe(this, &Scene::DestroyDoomed);

    Application::FocusChanged().Subscribe(this, [this](bool hasFocus) {
        Broadcast([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
    });
    Application::PauseChanged().Subscribe(this, [this](bool paused) {
        Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
    });
    Application::Quitting().Subscribe(
        this, [this] { Broadcast([](Component& component) { component.OnApplicationQuit(); }); });
    Application::ShuttingDown().Subscribe(this, &Scene::DestroyEverything);
}

Scene& Scene::Current() {
    return State<Scene>();
}

void Scene::StartEnabled() {
    // A start hook may enable further components. They land in the emptied `_enabled`, not in the
    // batch being walked, and get a round of their own before this returns.
    while (!_enabled.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(_enabled, {});
        DropDestroyed(batch);
        std::ranges::stable_sort(batch, {}, OrderOf);
        for (const Ref<Component>& component : batch) {
            // It may have been disabled since it was queued, even by a hook earlier in this batch.
            if (!component->_running) {
                continue;
            }
            if (component->_stage == Component::Stage::Created) {
                // Set before the hook, so that a component enabled again later is listed without a
                // second start.
                component->_stage = Component::Stage::Started;
                Guarded([&] { component->OnStart(); });
            }
            List(*component);
        }
    }
}

void Scene::List(Component& component) {
    for (std::size_t tick = 0; tick < _ticking.size(); ++tick) {
        // The `_listed` bit keeps a component that was disabled and enabled again between two
        // ticks from entering the list twice.
        if (component._wantsTick[tick] && !component._listed[tick]) {
            component._listed.set(tick);
            auto& list = _ticking[tick];
            // Goes behind its equals: with orders 0, 10, 10, 20 in the list, a new 10 is placed at
            // index 3.
            list.emplace(std::ranges::upper_bound(list, component.ExecutionOrder(), {}, OrderOf), &component);
        }
    }
}

void Scene::Tick(Component::Tick tick, void (Component::*hook)()) {
    // Whatever was enabled since the last phase starts before this hook reaches it.
    StartEnabled();
    // No hook can change the list: components join it in StartEnabled and are freed at the end of the frame.
    auto& list = _ticking[tick];
    for (const Ref<Component>& component : list) {
        if (component->_running) {
            Guarded([&] { (*component.*hook)(); });
        }
    }
    // Pruned only after the walk, which a removal would upset. Clearing the bit lets List add the
    // component again once it is enabled.
    std::erase_if(list, [tick](const Ref<Component>& component) {
        component->_listed[tick] = component->_running && component->_wantsTick[tick];
        return !component->_listed[tick];
    });
}

void Scene::DestroyDoomed() {
    // Hooks run by the destruction may doom more, hence the rounds. A reference can be empty by
    // its turn, as when its object went with a parent or was doomed twice.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) {
                DestroyNow(*component);
            }
        }
        for (const Ref<Object>& object : std::exchange(_doomedObjects, {})) {
            if (object) {
                DestroyNow(*object);
            }
        }
        std::ranges::for_each(_ticking, DropDestroyed);
    }
}

void Scene::DestroyNow(Object& object) {
    object._dying = true;
    object.RefreshActivation();
    // Looked up only now, since a disable hook may have moved a child to safety.
    for (Component* component : object.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        component->Finish();
    }
    // Fetched first, as `object` must not be touched once it is detached.
    Object& parent = *object._parent;
    object.Detach();
    parent.NotifyChildrenChanged();
}

void Scene::DestroyNow(Component& component) {
    component.Finish();
    auto& components = component._object->_components;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Moved out so that the component is destroyed on return, after its slot has left the list.
    const std::unique_ptr<Component> removed = std::move(*place);
    components.erase(place);
}

void Scene::DestroyEverything() {
    // Every hook runs before anything is freed, so none finds a neighbour gone. Objects that hooks make stay dormant.
    _root._activeInHierarchy = false;
    for (Object* object : Roots()) {
        object->RefreshActivation();
    }
    for (Component* component : FindAll<Component>(Search::IncludeInactive)) {
        component->Finish();
    }
    // The children are looked up afresh each time, since each Detach shortens the list.
    while (!_root._children.empty()) {
        _root._children.back()->Detach();
    }
}

} // namespace quendrix::engine
