/*
 * Shoots a ball into a cloth net and follows it from rest through the bulge and back to rest, then
 * resets it by switching its object off and on. Rest is judged by the net's version number, depth
 * by its vertices.
 */
#include "engine/physics/cloth.h"

#include "engine/physics/physics_test.h"

namespace quendrix::engine {
namespace {

using ClothTest = PhysicsTest;

float Bulge(const Cloth& net) {
    return std::ranges::max(net.Vertices(), {}, [](const Vec3& vertex) { return vertex.z; }).z;
}

TEST_F(ClothTest, AShotBulgesTheNetWhichThenSettles) {
    Cloth& net = *Load(R"(
position: [0, 0, 10]
scale: 1.5
Cloth: {sheets: [{corner: [-3.65, -1.2, 0], across: [7.3, 0, 0], up: [0, 2.4, 0]}]}
BoxCollider: {center: [0, 0, 0.9], size: [8, 3, 0.5]}
)")
                      .GetComponent<Cloth>();
    Rigidbody& ball = AddBall({}, "useGravity: false", 0.2F);
    const Ref<SphereCollider> sphere = ball.GetComponent<SphereCollider>();
    net.SetSphereColliders({{sphere, sphere}, {}});
    // At rest means that two steps left the version as it was. Each call stores the current
    // version for the next one to compare.
    const auto atRest = [&, version = std::uint32_t{0}]() mutable {
        RunSteps(2);
        return std::exchange(version, net.Version()) == net.Version();
    };
    ASSERT_TRUE(RunUntil(atRest));
    EXPECT_LT(Bulge(net), 0.01F);

    ball.SetVelocity({0, 0, 60});
    ASSERT_TRUE(RunUntil([&] { return Bulge(net) > 0.5F; }, 1));
    // Vertices are in the net's own space: the corner reads as the scene gives it, in spite of
    // position and scale, and the shot has not moved it.
    EXPECT_EQ(net.Vertices().front(), Vec3(-3.65F, -1.2F, 0));
    ball.GetObject().Destroy();
    EXPECT_TRUE(RunUntil(atRest));
    EXPECT_LT(Bulge(net), 0.3F);

    net.GetObject().SetActive(false);
    net.GetObject().SetActive(true);
    EXPECT_EQ(Bulge(net), 0);
}

} // namespace
} // namespace quendrix::engine
