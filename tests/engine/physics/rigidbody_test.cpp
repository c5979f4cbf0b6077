/*
 * Checks how bodies move, collide, sleep and are drawn. A test builds a scene with the fixture's
 * helpers or a YAML snippet, sets speeds and forces, lets the physics run with RunSteps, RunUntil
 * or RunFrames, and reads position and velocity back. The expected numbers rest on a step of 0.02
 * seconds and a gravity of 20, so changing either breaks them.
 */
#include "engine/physics/physics_test.h"

namespace quendrix::engine {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, ForcesWaitForTheNextStepAndActOnce) {
    // With a mass of 2 and a step of 0.02, a push of 100 gives 100 / 2 * 0.02 = 1 as a force, 100
    // * 0.02 = 2 as an acceleration, 100 / 2 = 50 as an impulse, and the whole 100 as a velocity
    // change.
    const std::pair<ForceMode, float> speeds[] = {{ForceMode::Force, 1},
                                                  {ForceMode::Acceleration, 2},
                                                  {ForceMode::Impulse, 50},
                                                  {ForceMode::VelocityChange, 100}};
    for (const auto& [mode, speed] : speeds) {
        Rigidbody& ball = AddBall({0, 0, speed}, "mass: 2, useGravity: false");
        ball.AddForce({100, 0, 0}, mode);
        // A force that is not a number must be dropped, or it would spoil the good one added
        // before it.
        ball.AddForce({NAN, 0, 0}, mode);
        EXPECT_EQ(ball.Velocity(), Vec3(0));
        RunSteps(3);
        EXPECT_THAT(ball.Velocity(), IsNear(Vec3(speed, 0, 0), 1e-4F));
    }
}

TEST_F(RigidbodyTest, DragIsPerSecond) {
    Rigidbody& ball = AddBall({}, "drag: 3, useGravity: false");
    ball.SetVelocity({10, 0, 0});
    RunSteps(50);
    // Each step divides the speed by 1 + 3 * 0.02 = 1.06, and 50 steps make one second.
    EXPECT_NEAR(ball.Velocity().x, 10 / std::pow(1.06F, 50.0F), 1e-4F);
}

TEST_F(RigidbodyTest, AKinematicBodyDropsItsForcesAndComesBackAtRest) {
    Rigidbody& ball = AddBall({});
    ball.SetVelocity({5, 0, 0});
    ball.AddForce({9, 0, 0}, ForceMode::Impulse);
    ball.SetKinematic(true);
    ball.AddForce({0, 0, 9}, ForceMode::Impulse);
    RunSteps(5);
    EXPECT_EQ(ball.Position(), Vec3(0));

    ball.GetObject().SetPosition({1, 2, 3});
    ball.SetKinematic(false);
    RunSteps(1);
    // One step from rest: the speed becomes -20 * 0.02 = -0.4 first, and the position then moves
    // by that new speed, 2 - 0.4 * 0.02 = 1.992. A speed or impulse kept from before would show in
    // x or z.
    EXPECT_THAT(ball.Velocity(), IsNear(Vec3(0, -0.4F, 0), 1e-5F));
    EXPECT_THAT(ball.Position(), IsNear(Vec3(1, 1.992F, 3), 1e-5F));
}

TEST_F(RigidbodyTest, ABounceIsTheSameWhereverInTheStepTheBallArrives) {
    Load("{position: [0, 0, 10], BoxCollider: {size: [100, 10, 0.5]}}");
    for (int phase = 0; phase < 12; ++phase) {
        // At 60 the ball covers 1.2 in a step, so twelve starts 0.1 apart spread its arrival
        // evenly over one whole step.
        Rigidbody& ball = AddBall({phase, 0, 0.1F * phase}, "useGravity: false", 0.5F);
        ball.SetVelocity({0, 0, 60});
        RunSteps(12);
        EXPECT_THAT(ball.Velocity(), IsNear(Vec3(0, 0, -30), 0.01F)) << phase;
    }
}

TEST_F(RigidbodyTest, AFastBallNeverLeavesARoomWithThinWalls) {
    Load(R"(
BoxCollider#1: {center: [3.25, 0, 0], size: [0.5, 7, 7]}
BoxCollider#2: {center: [-3.25, 0, 0], size: [0.5, 7, 7]}
BoxCollider#3: {center: [0, 3.25, 0], size: [7, 0.5, 7]}
BoxCollider#4: {center: [0, -3.25, 0], size: [7, 0.5, 7]}
BoxCollider#5: {center: [0, 0, 3.25], size: [7, 7, 0.5]}
BoxCollider#6: {center: [0, 0, -3.25], size: [7, 7, 0.5]}
CapsuleCollider: {radius: 0.1, height: 7, center: [2.3, 0, 2]}
)");
    Rigidbody& ball = AddBall({}, "", 0.9F);
    // The inner faces are 3 from the centre and the walls 0.5 thick, while a speed of 150 is 3
    // units a step: looking only at where a step ends would miss a wall.
    for (int step = 0; step < 5000; ++step) {
        if (step % 7 == 0) {
            ball.SetVelocity(Euler({step * 0.37F, step * 1.13F, 0}) * kForward * (step % 2 == 0 ? 60.0F : 150.0F));
        }
        RunSteps(1);
        const Vec3 out = glm::abs(ball.Position());
        ASSERT_LT(std::max({out.x, out.y, out.z}), 3) << step;
    }
}

TEST_F(RigidbodyTest, AFastBallIsNotDeflectedByAPostThatItMisses) {
    Load("{position: [0.45, 0, 10], CapsuleCollider: {radius: 0.1, height: 5}}");
    Rigidbody& ball = AddBall({}, "useGravity: false");
    ball.SetVelocity({0, 0, 60});
    RunSteps(20);
    EXPECT_EQ(ball.Velocity(), Vec3(0, 0, 60));
}

TEST_F(RigidbodyTest, ABouncyBallComesToRestOnTheGroundAndNotInIt) {
    Object& ground = AddGround();
    Rigidbody& ball = AddBall({0, 3, 0}, "drag: 1", 0.7F);
    ASSERT_TRUE(RunUntil([&] { return ball.IsSleeping(); }));
    const float clearance = ball.GetComponent<Collider>()->Bounds().min.y;
    EXPECT_GE(clearance, 0);
    EXPECT_LT(clearance, 0.01F);

    ground.SetActive(false);
    RunSteps(20);
    EXPECT_LT(ball.Position().y, -1);
}

TEST_F(RigidbodyTest, AWallThatClosesInPushesASleepingBody) {
    AddGround();
    Object& wall = Load("{position: [2, 0, 0], BoxCollider: {size: [1, 10, 10]}}");
    Rigidbody& runner = AddRunner("Runner", {});
    ASSERT_TRUE(RunUntil([&] { return runner.IsSleeping(); }));
    // The wall's near face goes from 1.5 to -0.5 in 100 moves of 0.02. It reaches the runner about
    // halfway and leaves it half a width further on, at -1.
    for (int step = 0; step < 100; ++step) {
        wall.SetPosition(wall.Position() - Vec3(0.02F, 0, 0));
        RunSteps(1);
    }
    EXPECT_THAT(runner.Position(), IsNear(Vec3(-1, 0, 0), 0.05F));
}

TEST_F(RigidbodyTest, AChildsColliderBelongsToTheNearestBodyAbove) {
    AddGround();
    Object& table = Load(R"(
name: Table
position: [0, 3, 0]
Rigidbody: {}
children:
  - {name: Foot, position: [0, -1, 0], BoxCollider: {}}
)");
    Object& foot = table.Child(0);
    const ContactLog& log = LogOf(table);
    RunSteps(100);
    EXPECT_THAT(table.Position(), IsNear(Vec3(0, 1.5F, 0), 0.02F));
    EXPECT_THAT(log.collisions, testing::ElementsAre("+Ground"));

    foot.SetParent(nullptr);
    EXPECT_EQ(foot.GetComponent<Collider>()->AttachedRigidbody(), nullptr);
}

TEST_F(RigidbodyTest, IsDrawnEvenlyBetweenStepsButNotAcrossATeleport) {
    Rigidbody& ball = AddBall({}, "useGravity: false");
    const Object& skin = Object::Create("Skin", &ball.GetObject());
    ball.SetVelocity({6, 0, 0});
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        // A frame is 1/60 second and a step 1/50, so some frames bring no new step. An even 6 / 60
        // = 0.1 a frame needs positions blended between steps.
        const float before = skin.DrawnPosition().x;
        RunFrames(1);
        EXPECT_NEAR(skin.DrawnPosition().x - before, 0.1F, 1e-4F);
    }
    ball.GetObject().SetPosition({50, 0, 0});
    RunFrames(1);
    EXPECT_NEAR(skin.DrawnPosition().x, 50.06F, 0.07F);
}

} // namespace
} // namespace quendrix::engine
