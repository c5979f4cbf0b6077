/*
 * Checks rays, sphere casts, overlaps, bounds and closest points against small scenes, and the gap
 * between bare shapes without a scene. Expected values are worked out from the geometry. Several
 * tests move or scale an object and query again without running a step, so queries have to see the
 * change at once.
 */
#include "engine/physics/physics_test.h"

namespace quendrix::engine {
namespace {

using QueriesTest = PhysicsTest;

TEST_F(QueriesTest, RaysHitTriggersOfTheMaskWithinTheirLength) {
    Load("{layer: Away, position: [0, 0, 10], rotation: [0, 45, 0], BoxCollider: {size: [8, 4, 2], trigger: true}}");
    const LayerMask away = LayerMask::Of({"Away"});
    // The direction has length 3, yet the distance is in world units. The box is turned by 45
    // degrees and half of its thickness is 1, so its face crosses the ray sqrt(2) before the
    // centre, at 8.59.
    const auto hit = Physics::Raycast({}, {0, 0, 3}, 20, away);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 10 - std::sqrt(2.0F), 1e-3F);
    EXPECT_THAT(hit->normal, IsNear(Normalized(Vec3(-1, 0, -1)), 1e-3F));

    // A length of 8 ends short of the face, and a zero direction hits nothing.
    EXPECT_FALSE(Physics::Raycast({}, kForward, 8, away));
    EXPECT_FALSE(Physics::Raycast({}, kForward, 20, ~away));
    EXPECT_FALSE(Physics::Raycast({}, -kForward));
    EXPECT_FALSE(Physics::Raycast({}, {}));
}

TEST_F(QueriesTest, CastsIgnoreWhatTheyStartInAndSeeMovesAtOnce) {
    AddRunner("Shooter", {});
    AddRunner("Marker", {0, 0, 2});
    Object& keeper = AddRunner("Keeper", {2.6F, 0, 20}).GetObject();
    const LayerMask players = LayerMask::Of({"Player"});
    // The sphere starts overlapping both Shooter and Marker, so neither is hit. Keeper is 2.6 to
    // the side, just beyond the sum of the radii, 2 + 0.5.
    EXPECT_FALSE(Physics::SphereCast(kUp, 2, kForward, 100, players));
    EXPECT_EQ(Physics::Raycast(kUp, kForward, 100, players).value().collider->GetObject().Name(), "Marker");

    keeper.SetPosition({1.5F, 0, 20});
    const auto hit = Physics::SphereCast(kUp, 2, kForward, 100, players);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->GetObject(), &keeper);
    // At 1.5 to the side the sphere touches when it is sqrt(2.5² - 1.5²) = 2 short of the keeper,
    // so at 18. The point lies 2 from the sphere's centre towards the keeper: 1.2 across and 1.6
    // ahead.
    EXPECT_NEAR(hit->distance, 18, 1e-3F);
    EXPECT_THAT(hit->point, IsNear(Vec3(1.2F, 1, 19.6F), 1e-3F));
}

TEST_F(QueriesTest, FindsAllHitsNearestFirstAndOverlapsByExactShape) {
    AddGround();
    Collider* ball = AddBall({0, 2, 0}).GetComponent<Collider>();
    const std::vector<RaycastHit> hits = Physics::RaycastAll({0, 5, 0}, -kUp);
    ASSERT_EQ(hits.size(), 2);
    EXPECT_NEAR(hits[0].point.y, 2.25F, 1e-4F);
    EXPECT_NEAR(hits[1].point.y, 0, 1e-4F);

    // The radii add up to 1.25. An offset of 0.8 on two axes is 1.13 away and touches; an offset
    // of 1 is 1.41 away, though the bounds still overlap.
    EXPECT_THAT(Physics::OverlapSphere({0.8F, 2, 0.8F}, 1), testing::ElementsAre(ball));
    EXPECT_THAT(Physics::OverlapSphere({1, 2, 1}, 1), testing::IsEmpty());
}

TEST_F(QueriesTest, BoundsAndClosestPointsFollowAScaleAtOnceAndHaveNoMargin) {
    Object& field = Load(R"(
children:
  - {name: Goal, position: [0, 1, 10], BoxCollider: {size: [8, 2, 2]}}
  - {name: Bar, active: false, CapsuleCollider: {axis: x, radius: 0.5, height: 4}}
)");
    const Collider& goal = *field.Child(0).GetComponent<Collider>();
    // The step lets physics take in the old scale first, so the checks below would show a stale
    // value.
    RunSteps(1);
    field.SetLocalScale(Vec3(0.5F));
    EXPECT_EQ(goal.Bounds().min, Vec3(-2, 0, 4.5F));
    EXPECT_EQ(goal.Bounds().max, Vec3(2, 1, 5.5F));
    // An inactive collider still has bounds: 4 by 1 by 1, halved by the parent's scale.
    EXPECT_EQ(field.Child(1).GetComponent<Collider>()->Bounds().Size(), Vec3(2, 0.5F, 0.5F));
    EXPECT_THAT(goal.ClosestPoint({9, 0.5F, 0}), IsNear(Vec3(2, 0.5F, 4.5F), 1e-5F));
    EXPECT_EQ(goal.ClosestPoint({1, 0.5F, 5}), Vec3(1, 0.5F, 5));
}

TEST(ShapeTest, MeasuresTheGapBetweenEveryKindOfShape) {
    const Shape box = Shape::Box({}, kNoRotation, Vec3(2));
    const Shape pole = Shape::Capsule({0, -1, 0}, {0, 1, 0}, 0.5F);
    // The last value is the gap between surfaces, negative when they overlap. The first sphere is
    // 3 and 4 away from the box's edge, so 5 - 1 = 4. The second has its centre 0.25 below the top
    // face, so -0.25 - 1 = -1.25.
    const std::tuple<Shape, Shape, float> cases[] = {
        {Shape::Sphere({4, 5, 0}, 1), box, 4},
        {Shape::Sphere({0, 0.75F, 0}, 1), box, -1.25F},
        {Shape::Capsule({4, 0, 0}, {-1, 5, 0}, 0.5F), box, std::sqrt(2.0F) - 0.5F},
        {Shape::Capsule({-1, 0.5F, 3}, {4, 0.5F, 3}, 1), pole, 1.5F},
        {Shape::Capsule({3, 0.5F, 0}, {3, 9, 0}, 1), pole, 1.5F},
        {Shape::Capsule({3, 5, 0}, {9, 7, 0}, 1), pole, 3.5F},
        {Shape::Box({3, 0, 0}, Euler({0, 45, 0}), Vec3(2)), box, 2 - std::sqrt(2.0F)},
    };
    for (const auto& [first, second, gap] : cases) {
        EXPECT_NEAR(Separate(first, second).distance, gap, 1e-3F);
        EXPECT_NEAR(Separate(second, first).distance, gap, 1e-3F);
        // Swapping the shapes must turn the normal round, also where the two kinds are handled in
        // a different order.
        EXPECT_THAT(Separate(first, second).normal, IsNear(-Separate(second, first).normal, 1e-3F));
    }
}

} // namespace
} // namespace quendrix::engine
