/*
 * Keeps each object's pose relative to its parent and caches the world pose derived from it. A
 * setter that changes a value marks the object and its descendants stale, and RefreshWorld
 * rebuilds the cache from the parent's. The drawn lag stays outside that cache and enters only in
 * DrawnMatrix.
 */
#include "engine/scene/object.h"

namespace quendrix::engine {

void Object::SetLocalPosition(const Vec3& position) {
    if (std::exchange(_localPosition, position) != _localPosition) {
        MarkMoved();
    }
}

void Object::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(_localRotation, rotation) != _localRotation) {
        MarkMoved();
    }
}

void Object::SetLocalScale(const Vec3& scale) {
    if (std::exchange(_localScale, scale) != _localScale) {
        MarkMoved();
    }
}

void Object::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent->InverseTransformPoint(position));
}

void Object::SetRotation(const Quat& rotation) {
    SetLocalRotation(glm::normalize(glm::conjugate(_parent->Rotation()) * rotation));
}

Vec3 Object::InverseTransformPoint(const Vec3& world) const {
    if (_parent == nullptr) {
        return world;
    }
    // The parents' transforms are undone first. An axis scaled to zero gives 0 instead of dividing
    // by it: (4, 0, 3) with scale (2, 2, 0) becomes (2, 0, 0).
    const Vec3 scaled = glm::conjugate(_localRotation) * (_parent->InverseTransformPoint(world) - _localPosition);
    return glm::mix(scaled / _localScale, Vec3(0), glm::equal(_localScale, Vec3(0)));
}

void Object::SetDrawnLag(const Vec3& offset, const Quat& turn) {
    _lagOffset = offset;
    _lagTurn = turn;
    _lags = offset != Vec3(0) || turn != kNoRotation;
}

Mat4 Object::DrawnMatrix() const {
    for (const Object* lagging = this; lagging != nullptr; lagging = lagging->_parent) {
        if (lagging->_lags) {
            const Vec3 pivot = lagging->Position();
            // Turns about the pivot, not the world's origin: the pivot itself lands on pivot +
            // offset. Lags further up are ignored.
            const Vec3 shift = pivot + lagging->_lagOffset - lagging->_lagTurn * pivot;
            return Compose(shift, lagging->_lagTurn, Vec3(1)) * WorldMatrix();
        }
    }
    return WorldMatrix();
}

void Object::RefreshWorld() const {
    if (_parent != nullptr) {
        const WorldPose& parent = _parent->World();
        _world.matrix = parent.matrix * Compose(_localPosition, _localRotation, _localScale);
        _world.rotation = parent.rotation * _localRotation;
        _world.scale = parent.scale * _localScale;
    }
    ++_world.version;
    _world.stale = false;
}

void Object::MarkMoved() {
    // Relies on everything below a stale object being stale too, so repeated moves walk the
    // children once.
    if (!std::exchange(_world.stale, true)) {
        for (const auto& child : _children) {
            child->MarkMoved();
        }
    }
}

} // namespace quendrix::engine
