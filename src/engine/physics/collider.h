#pragma once

#include <memory>

#include "engine/physics/rigidbody.h"

namespace quendrix::engine {

/// A solid shape, or a trigger that only reports what overlaps it. It belongs to the nearest body on or above its
/// object, and has the layer of its own object. A contact needs a dynamic body on one side, an overlap any body.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    /// Null for a collider that is part of the scenery.
    Rigidbody* AttachedRigidbody() const { return _rigidbody.Get(); }
    bool IsTrigger() const { return _fixture.isTrigger; }

    const PhysicsMaterial& Material() const { return _fixture.material; }
    /// Null gives the default material.
    void SetMaterial(const std::shared_ptr<const PhysicsMaterial>& material);

    /// In the object's own space, as are the sizes of the subclasses.
    const Vec3& Center() const { return _center; }
    void SetCenter(const Vec3& center);

    /// These three are exact and up to date at once, also while the collider or its object is switched off.
    const Shape& WorldShape() const { return Refreshed().shape; }
    engine::Bounds Bounds() const { return Refreshed().bounds; }
    /// A point inside is its own closest point.
    Vec3 ClosestPoint(const Vec3& point) const;

protected:
    void MarkResized() { _shapeVersion.reset(); }

private:
    friend class Physics;
    friend class PhysicsWorld;
    friend class Rigidbody;

    virtual Shape BuildShape(const Vec3& center, const Quat& rotation, const Vec3& scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override { FindBody(); }
    void OnLayerChanged() override;

    void FindBody();
    const Fixture& Refreshed() const {
        if (_shapeVersion != GetObject().PoseVersion()) {
            Rebuild();
        }
        return _fixture;
    }
    void Rebuild() const;

    Vec3 _center;
    Ref<Rigidbody> _rigidbody;
    mutable Fixture _fixture{.collider = this};
    mutable std::optional<std::uint32_t> _shapeVersion;
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    const Vec3& Size() const { return _size; }
    void SetSize(const Vec3& size);

private:
    Shape BuildShape(const Vec3& center, const Quat& rotation, const Vec3& scale) const override;

    Vec3 _size{1};
};

/// Grows with the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    Shape BuildShape(const Vec3& center, const Quat& rotation, const Vec3& scale) const override;

    float _radius = 0.5F;
};

/// The height includes both caps.
class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };

    void Describe(Fields& fields) override;

private:
    Shape BuildShape(const Vec3& center, const Quat& rotation, const Vec3& scale) const override;

    float _radius = 0.5F;
    float _height = 2;
    Axis _axis = Axis::Y;
};

/// The other side of a contact.
struct Collision {
    Collider& collider;
    /// Null for the scenery.
    Rigidbody* rigidbody = nullptr;

    Object& GetObject() const { return collider.GetObject(); }
};

} // namespace quendrix::engine
