#pragma once

#include <bitset>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"

namespace quendrix::engine {

class Collider;
struct Collision;

/// A behaviour on a scene object, which owns it. Its methods work whether or not it was ever switched on.
/// An exception that escapes from a hook is reported, and the frame goes on.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Declares the authored fields. References can be stored here but not followed: see `OnLoaded`.
    virtual void Describe(Fields& /*fields*/) {}
    /// Classes with a lower order get their creation, start and per-frame hooks first.
    virtual int ExecutionOrder() const { return 0; }

    Object& GetObject() const { return *_object; }
    /// The first `T` on the same object, or null.
    template <class T>
    T* GetComponent() const {
        return _object->GetComponent<T>();
    }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enabled && _object->IsActiveInHierarchy(); }
    /// Takes this component off its object at the end of the frame.
    void Remove();

    /// Starts a routine that ends when the object is switched off (not when only this component is disabled).
    /// On an object that is off, nothing runs.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Every component of the instance has its fields. Runs on inactive objects too, before any other hook.
    virtual void OnLoaded() {}
    /// The object is active in the hierarchy for the first time. Runs even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Runs once, after the creation hooks and before this component's first per-frame hook.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// The object was switched off. Runs before `OnDisable`, and even if this component is disabled.
    virtual void OnDeactivated() {}
    /// Runs only if `OnCreate` did. Handles to whatever is destroyed together with this still work.
    virtual void OnDestroy() {}

    /// These three reach every created component of an active object.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// These run on inactive objects too: the object or one above it got another parent; a child came, went or moved
    /// among its siblings; the object's layer changed.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

    /// After a physics step these reach the enabled components of a collider's object and of its body's. A trigger's
    /// stay also follows its enter in the same step. Switching a collider off raises no exit.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

private:
    friend class Blueprint;
    friend class Object;
    friend class PhysicsWorld;
    friend class Scene;

    enum Tick { FixedTick, UpdateTick, LateTick, TickCount };
    enum class Stage { Dormant, Creating, Created, Started, Destroyed };

    // The per-frame hooks. A default takes the component off that hook's list, so hooks it lacks cost nothing; they
    // are private so that an override cannot call one by mistake.
    virtual void OnFixedUpdate() { _wantsTick.reset(FixedTick); }
    virtual void OnUpdate() { _wantsTick.reset(UpdateTick); }
    virtual void OnLateUpdate() { _wantsTick.reset(LateTick); }

    /// Runs the hooks that are due, given the object's and this component's switches. Safe to re-enter from them.
    void Reconcile();
    void Finish();

    Object* _object = nullptr;
    Stage _stage = Stage::Dormant;
    bool _enabled = true;
    /// `OnEnable` has run, and `OnDisable` has not since.
    bool _running = false;
    bool _objectWasActive = false;
    std::bitset<TickCount> _wantsTick{~0ULL};
    std::bitset<TickCount> _listed;
    std::vector<RoutineHandle> _routines;
};

namespace detail {

Object& ResolveReference(const Field& field);
[[noreturn]] void FailMissingComponent(const Field& field, const std::type_info& type);

} // namespace detail

/// An object of the same instance, or its first `T`, by path: `.` and `./Child` and `../Sibling` from the bearer,
/// `/Child` from the root of the file, `$Name` for the one object of that name below the root of the file.
template <class T>
void Decode(const Field& field, Ref<T>& reference) {
    if (field.IsNull()) {
        reference = nullptr;
    } else if constexpr (std::is_same_v<T, Object>) {
        reference = &detail::ResolveReference(field);
    } else if (reference = detail::ResolveReference(field).GetComponent<T>(); !reference) {
        detail::FailMissingComponent(field, typeid(T));
    }
}

} // namespace quendrix::engine
