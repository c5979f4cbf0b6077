#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quendrix::engine {
class Rigidbody;
}

namespace quendrix::match {

class TriggerBehaviour;

/// The bodies that touch a wall or are inside a goal. The field does not shrink while there is one.
class WallContacts : public engine::Tracked {
public:
    /// Puts the object's colliders on the walls' layer and listens to them. Once for each object.
    void WatchWalls(engine::Object& walls);
    void WatchGoal(TriggerBehaviour& goal);

    bool IsEmpty() const;
    void Remove(const engine::Rigidbody* body);
    void Clear() { _bodies.clear(); }

private:
    void Add(engine::Rigidbody* body);

    std::vector<engine::Ref<engine::Rigidbody>> _bodies;
};

} // namespace quendrix::match
