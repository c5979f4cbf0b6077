/*
 * Turns a pair of shapes into the places where the solver should hold them apart. A pair within
 * the margin is used where it stands; otherwise the first shape is swept to its impact, and the
 * places found there are carried back to the start of the step. Two boxes get their places from
 * Bullet, other pairs from their nearest point, plus the ends of a capsule against a box.
 */
#include "engine/physics/simulation/contact_points.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/simulation/bullet_math.h"

namespace quendrix::engine {
namespace {

/// Bullet clips only boxes that overlap, so the first box is grown by the margin and the depths are corrected.
class BoxClipper final : public btDiscreteCollisionDetectorInterface::Result {
public:
    ContactPoints Clip(const Shape& first, const Shape& second) {
        const btBoxShape grown(ToBullet(first.half + kContactMargin));
        const btBoxShape other(ToBullet(second.half));
        btDiscreteCollisionDetectorInterface::ClosestPointInput input;
        input.m_transformA = ToBullet(first.center, glm::quat_cast(first.axes));
        input.m_transformB = ToBullet(second.center, glm::quat_cast(second.axes));
        // Must be set before the detector runs, because it calls addContactPoint from within
        // getClosestPoints.
        _axes = first.axes;
        btBoxBoxDetector(&grown, &other).getClosestPoints(input, *this, nullptr);
        return _found;
    }

private:
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar depth) override {
        // How far growing the box moved its surface along the normal: 0.05 for a face, more for a
        // slanted normal. A true gap of 0.03 at a face arrives as -0.02 and is put back.
        const float growth = glm::dot(glm::abs(FromBullet(normal) * _axes), Vec3(kContactMargin));
        _found.Add({depth + growth, FromBullet(normal), FromBullet(point)});
    }

    glm::mat3 _axes{1};
    ContactPoints _found;
};

/// A capsule that lies on a box needs both of its ends held, or it rocks about the one nearest point.
void AddCapsuleEnds(const Shape& first, const Shape& second, ContactPoints& found) {
    const Shape& capsule = first.isBox ? second : first;
    const Separation nearest = found.points[0];
    for (const float side : {-1.0F, 1.0F}) {
        const Shape end = Shape::Sphere(capsule.center + capsule.half * side, capsule.radius);
        const Separation separation = first.isBox ? Separate(first, end) : Separate(end, second);
        // An end counts only if it is near, does not repeat the nearest point, and is pushed
        // within about 26 degrees of the same direction.
        if (separation.distance < kContactMargin && glm::distance(separation.point, nearest.point) > kContactMargin &&
            glm::dot(separation.normal, nearest.normal) > 0.9F) {
            found.Add(separation);
        }
    }
}

ContactPoints PointsAround(const Separation& nearest, const Shape& first, const Shape& second) {
    if (first.isBox && second.isBox) {
        return BoxClipper().Clip(first, second);
    }
    ContactPoints found;
    found.Add(nearest);
    if (first.isBox != second.isBox && (first.isBox ? second : first).half != Vec3(0)) {
        AddCapsuleEnds(first, second, found);
    }
    return found;
}

} // namespace

Separation ContactPoints::Middle() const {
    Separation middle{.normal = points[0].normal};
    for (int i = 0; i < count; ++i) {
        middle.distance += points[i].distance / static_cast<float>(count);
        middle.point += points[i].point / static_cast<float>(count);
    }
    return middle;
}

ContactPoints FindContactPoints(const Shape& first, const Vec3& travel, const Shape& second) {
    const Separation nearest = Separate(first, second);
    if (nearest.distance < kContactMargin) {
        return PointsAround(nearest, first, second);
    }
    // The right side is how far the travel closes the gap. If that is too little, no sweep is
    // needed.
    if (nearest.distance > -glm::dot(travel, nearest.normal)) {
        return {};
    }
    const std::optional<Impact> impact = Sweep(first, travel, second);
    if (!impact) {
        return {};
    }
    const Vec3 approach = travel * impact->fraction;
    ContactPoints found = PointsAround(impact->separation, first.Moved(approach), second);
    for (int i = 0; i < found.count; ++i) {
        Separation& point = found.points[i];
        // For a ball 3 above a floor with travel (2, -4, 0), the impact is at 0.75, approach is
        // (1.5, -3, 0) and gap is 3. The point shifts back by (1.5, 0, 0), to straight below the
        // ball's start.
        const float gap = -glm::dot(approach, point.normal);
        point.distance += gap;
        // Keeps the point where it will be on the first shape, so that the push has the right leverage on it.
        point.point -= approach + point.normal * gap;
    }
    return found;
}

} // namespace quendrix::engine
