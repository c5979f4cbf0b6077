#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace quendrix::engine {

/// Owns every object and calls the components' hooks. There is one scene, and it lasts as long as the application.
class Scene : public Tracked {
public:
    /// For the application's state store; use the static functions.
    Scene();

    /// The first `T` on an active object, in hierarchy order, or null. It walks the whole scene.
    template <class T>
    static T* Find() {
        return Current()._root.GetComponentInChildren<T>();
    }

    template <class T>
    static std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
        return Current()._root.GetComponentsInChildren<T>(search);
    }

    /// An object by its path from the top of the scene, as for `Object::Find`.
    static Object* FindObject(std::string_view path) { return Current()._root.Find(path); }
    /// The objects that have no parent.
    static std::vector<Object*> Roots() { return Current()._root.Children(); }

private:
    friend class Blueprint;
    friend class Component;
    friend class Object;

    static Scene& Current();

    void StartEnabled();
    void List(Component& component);
    void Tick(Component::Tick tick, void (Component::*hook)());
    template <class Notify>
    void Broadcast(Notify notify);

    void DestroyDoomed();
    static void DestroyNow(Object& object);
    static void DestroyNow(Component& component);
    void DestroyEverything();

    Object _root;
    /// Enabled since the last look: they need their start hook and a place in the per-frame lists.
    std::vector<Ref<Component>> _enabled;
    /// For each per-frame hook, its components by execution order and then by when they were enabled.
    std::array<std::vector<Ref<Component>>, Component::TickCount> _ticking;
    std::vector<Ref<Object>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};

} // namespace quendrix::engine
