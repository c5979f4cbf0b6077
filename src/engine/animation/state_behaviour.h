#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/fields.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"

namespace quendrix::engine {

class Animator;

/// Code that a state of a graph carries. Every animator makes its own for each such state, and keeps it for as long
/// as it keeps the graph. Entries and exits always alternate.
class StateBehaviour : public Tracked {
public:
    /// Declares the fields that the state's `settings` may give.
    virtual void Describe(Fields& /*fields*/) {}

    virtual void OnStateEnter(Animator& /*animator*/) {}
    /// Every update while the state is current, the one that entered it included.
    virtual void OnStateUpdate(Animator& /*animator*/) {}
    /// Comes before the next state's entry. Also runs when the animator is reset or destroyed inside the state.
    virtual void OnStateExit(Animator& /*animator*/) {}
    /// The animator is dropping this behaviour: it was given a graph, or is being destroyed.
    virtual void OnDisable() {}
};

/// The behaviour classes that graphs may name. A folder adds its own along with its component types:
/// `State<StateBehaviourTypes>().Add<Idle, ChaseTarget>()`.
class StateBehaviourTypes {
public:
    using Factory = std::unique_ptr<StateBehaviour> (*)();

    /// Adds each class under its own name, without namespaces.
    template <class... Types>
    void Add() {
        (Insert(TypeName(typeid(Types)), []() -> std::unique_ptr<StateBehaviour> { return std::make_unique<Types>(); }),
         ...);
    }

    /// The class that the field names; throws `AssetError` for one that was not added.
    Factory Find(const Field& name) const;

private:
    void Insert(const std::string& name, Factory factory);

    std::map<std::string, Factory> _factories;
};

} // namespace quendrix::engine
