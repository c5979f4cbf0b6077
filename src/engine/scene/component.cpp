/*
 * Drives a component's life from its own switch and its object's. `Reconcile` compares the wanted
 * state with `_stage` and `_running` and runs the hooks that are due, while `Finish` closes that
 * life for good. Routines follow the object's activity and stop with it. The `detail` functions
 * resolve the references that `Decode` reads.
 */
#include "engine/scene/component.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

namespace quendrix::engine {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) {
        Reconcile();
    }
}

void Component::Remove() {
    Scene::Current()._doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActiveInHierarchy()) {
        Log::Warning(fmt::format("A routine was not started, because {} is switched off", _object->Path()));
        return {};
    }
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    return engine::StartRoutine(std::move(routine), [this](const RoutineHandle& run) { _routines.push_back(run); });
}

void Component::StopAllRoutines() {
    // The list is emptied first, so code that runs during a stop cannot change the vector being
    // walked.
    for (const RoutineHandle& routine : std::exchange(_routines, {})) {
        routine.Stop();
    }
}

void Component::Reconcile() {
    const bool wasActive = std::exchange(_objectWasActive, _object->IsActiveInHierarchy());
    if (!_objectWasActive) {
        StopAllRoutines();
        if (wasActive) {
            Guarded([this] { OnDeactivated(); });
        }
    } else if (_stage == Stage::Dormant) {
        // While the stage is Creating, a nested call from `OnCreate` returns before the enable
        // step; this call then settles it with the switches as the hook left them.
        _stage = Stage::Creating;
        Guarded([this] { OnCreate(); });
        _stage = Stage::Created;
    }
    if (_stage == Stage::Creating || _stage == Stage::Destroyed || _running == IsActiveAndEnabled()) {
        return;
    }
    // Flipped before the hook, so an `OnEnable` that disables its component gets `OnDisable` from
    // the nested call.
    _running = !_running;
    if (_running) {
        Scene::Current()._enabled.emplace_back(this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

void Component::Finish() {
    // Destroyed is set first, so a hook that flips a switch cannot enable the component again.
    const Stage stage = std::exchange(_stage, Stage::Destroyed);
    if (std::exchange(_running, false)) {
        Guarded([this] { OnDisable(); });
    }
    if (stage == Stage::Created || stage == Stage::Started) {
        Guarded([this] { OnDestroy(); });
    }
    StopAllRoutines();
}

Object& detail::ResolveReference(const Field& field) {
    const std::string& path = field.Text();
    if (field.bearer == nullptr) {
        field.Fail("only a component of a template can refer to an object");
    }
    // `/Arm/Hand` becomes `Arm/Hand` from the root, `$Hand` starts there unchanged, and `./Hand`
    // starts at the bearer.
    Object* found = path.starts_with('/') ? field.root->Find(std::string_view(path).substr(1))
                                          : (path.starts_with('$') ? field.root : field.bearer)->Find(path);
    if (found == nullptr) {
        field.Fail(fmt::format("'{}' does not name exactly one object", path));
    }
    return *found;
}

void detail::FailMissingComponent(const Field& field, const std::type_info& type) {
    field.Fail(fmt::format("'{}' has no {}", field.Text(), TypeName(type)));
}

} // namespace quendrix::engine
