/*
 * Keeps the fixture, the record that the physics world works on, in line with the collider's
 * object. The world-space shape is built late: a new centre or size clears the stored pose
 * version, and the next reader that finds it different from the object's rebuilds the shape.
 * Switching on settles the owning body and the layer before the fixture joins the world's list.
 */
#include "engine/physics/collider.h"

#include "engine/assets/assets.h"
#include "engine/physics/physics_world.h"

namespace quendrix::engine {

void Collider::Describe(Fields& fields) {
    fields.Optional("center", _center);
    fields.Optional("trigger", _fixture.isTrigger);
    if (std::shared_ptr<const PhysicsMaterial> material; fields.Optional("material", material)) {
        SetMaterial(material);
    }
}

void Collider::SetMaterial(const std::shared_ptr<const PhysicsMaterial>& material) {
    _fixture.material = material ? *material : PhysicsMaterial();
}

void Collider::SetCenter(const Vec3& center) {
    _center = center;
    MarkResized();
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
    const Separation separation = Separate(point, WorldShape());
    return separation.distance > 0 ? separation.point : point;
}

void Collider::OnEnable() {
    FindBody();
    OnLayerChanged();
    PhysicsWorld::Current().Add(_fixture);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(_fixture);
}

// Not done in OnDisable, so ignored pairs outlast switching the collider off and on.
void Collider::OnDestroy() {
    PhysicsWorld::Current().Filter().Forget(_fixture);
}

void Collider::OnLayerChanged() {
    _fixture.layer = GetObject().Layer();
    _fixture.disturbed = true;
}

void Collider::FindBody() {
    Rigidbody* owner = nullptr;
    // Starts at the collider's own object. A body that is not present is passed over, so the
    // collider falls to one further up or, with none, becomes scenery.
    for (const Object* object = &GetObject(); object != nullptr && owner == nullptr; object = object->Parent()) {
        if (auto* body = object->GetComponent<Rigidbody>(); body != nullptr && body->_present) {
            owner = body;
        }
    }
    _rigidbody = owner;
    _fixture.body = owner != nullptr ? &owner->_body : nullptr;
    _fixture.disturbed = true;
}

void Collider::Rebuild() const {
    const Object& object = GetObject();
    // The scale loses its sign here, so a mirrored object keeps a shape of positive size.
    _fixture.shape = BuildShape(object.TransformPoint(_center), object.Rotation(), glm::abs(object.LossyScale()));
    _fixture.bounds = _fixture.shape.WorldBounds();
    _fixture.disturbed = true;
    _shapeVersion = object.PoseVersion();
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("size", _size);
}

void BoxCollider::SetSize(const Vec3& size) {
    _size = size;
    MarkResized();
}

Shape BoxCollider::BuildShape(const Vec3& center, const Quat& rotation, const Vec3& scale) const {
    return Shape::Box(center, rotation, glm::abs(_size) * scale);
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", _radius);
}

Shape SphereCollider::BuildShape(const Vec3& center, const Quat& /*rotation*/, const Vec3& scale) const {
    // A sphere cannot be stretched, so the largest scale counts: radius 0.5 under scales 1, 3 and
    // 2 gives 1.5.
    return Shape::Sphere(center, _radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", _radius);
    fields.Optional("height", _height);
    fields.Optional("axis", _axis);
}

Shape CapsuleCollider::BuildShape(const Vec3& center, const Quat& rotation, const Vec3& scale) const {
    const auto along = static_cast<int>(_axis);
    // The two axes across the capsule: for Y, which is 1, these are 2 and 0.
    const float radius = _radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    Vec3 half;
    // Half the distance between the cap centres: height 2 and radius 0.5 at scale 1 give 0.5. A
    // height below two radii gives 0, which leaves a sphere.
    half[along] = std::max(0.0F, _height * scale[along] / 2 - radius);
    return {.center = center, .half = rotation * half, .radius = radius};
}

} // namespace quendrix::engine
