#pragma once

#include <typeinfo>

#include "engine/core/state.h"
#include "engine/scene/scene.h"

namespace quendrix::foundation {
namespace detail {

void WarnOfMissingSingleton(const std::type_info& type);

template <class T>
engine::Ref<T>& StoredSingleton() {
    return engine::State<engine::Ref<T>>();
}

/// Stores the first `T` on an active object, or warns that there is none.
template <class T>
T* FindSingleton() {
    T* found = engine::Scene::Find<T>();
    StoredSingleton<T>() = found;
    if (found == nullptr) {
        WarnOfMissingSingleton(typeid(T));
    }
    return found;
}

} // namespace detail

/// Base of a component `T` of which the scene is meant to hold one. A second one is left alone.
template <class T>
class SingletonBehaviour : public engine::Component {
public:
    /// Found on first use, and again once it is destroyed. Null, with a warning, when no active object has one.
    static T* Instance() {
        T* stored = detail::StoredSingleton<T>().Get();
        return stored != nullptr ? stored : detail::FindSingleton<T>();
    }
};

namespace utility {

/// The stricter base: the instance is set up by `OnAwake`, and a second one destroys its own object.
template <class T>
class SingletonBehaviour : public engine::Component {
public:
    /// Null, with a warning, when no active object has one.
    static T* Instance() {
        if (!IsInstantiated()) {
            if (SingletonBehaviour* found = detail::FindSingleton<T>()) {
                found->OnAwake();
            }
        }
        return detail::StoredSingleton<T>().Get();
    }
    static void SetInstance(T* instance) { detail::StoredSingleton<T>() = instance; }
    /// Does not search.
    static bool IsInstantiated() { return static_cast<bool>(detail::StoredSingleton<T>()); }

protected:
    /// Runs once for the instance: at its creation, or earlier if `Instance` is asked for first.
    virtual void OnAwake() = 0;

private:
    void OnCreate() final {
        if (Instance() != this) {
            GetObject().Destroy();
        }
    }
};

} // namespace utility
} // namespace quendrix::foundation
