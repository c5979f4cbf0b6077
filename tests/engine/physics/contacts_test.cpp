/*
 * Checks when contact hooks are raised, repeated or left out, as objects move, sleep, change
 * layers or vanish. A ContactLog is added to an object before the steps that matter, and its list
 * of "+Name" and "-Name" entries is then compared in order. Steps are run in exact numbers,
 * because the stay counts depend on them.
 */
#include "engine/physics/physics_test.h"

namespace quendrix::engine {
namespace {

using ContactsTest = PhysicsTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(ContactsTest, TriggersMeetByExactShapeAndTellBothObjects) {
    Rigidbody& first = AddRunner("First", {});
    // Two Reach spheres of radius 0.8 touch within 1.6. Here they are 1.2 apart on both axes, so
    // their bounds overlap, but the centres are 1.2 * sqrt(2) = 1.70 apart. At 1.1 it is 1.56, and
    // they meet.
    Rigidbody& second = AddRunner("Second", {1.2F, 0, 1.2F});
    first.SetKinematic(true);
    second.SetKinematic(true);
    const ContactLog& body = LogOf(first.GetObject());
    const ContactLog& trigger = LogOf(first.GetObject().Child(0));
    RunSteps(2);
    EXPECT_THAT(body.triggers, IsEmpty()) << "only their bounds overlap";

    second.GetObject().SetPosition({1.1F, 0, 1.1F});
    RunSteps(3);
    second.GetObject().SetPosition({1.2F, 0, 1.2F});
    RunSteps(3);
    // The log on the body hears of its child's trigger just as the log on the child itself does.
    // Three steps of overlap give three stays.
    for (const ContactLog* log : {&body, &trigger}) {
        EXPECT_THAT(log->triggers, ElementsAre("+Reach", "-Reach"));
        EXPECT_EQ(log->triggerStays, 3);
    }
}

TEST_F(ContactsTest, AFastBallNeverMissesAThinTrigger) {
    Load("{name: Line, position: [0, 0, 10], BoxCollider: {size: [100, 5, 0.05], trigger: true}}");
    for (int phase = 0; phase < 12; ++phase) {
        // Twelve starts, 0.1 apart in z, let the steps fall at different places around the slab,
        // which is only 0.05 thick. The balls are 1 apart in x, so they do not touch each other.
        Rigidbody& ball = AddBall({phase, 0, 0.1F * phase}, "useGravity: false");
        const ContactLog& log = LogOf(ball.GetObject());
        ball.SetVelocity({0, 0, 60});
        RunSteps(15);
        // Being put back to the near side must not count as another pass, so the log still holds
        // one enter and one exit.
        ball.GetObject().SetPosition({phase, 0, 0});
        ball.SetVelocity({});
        RunSteps(2);
        EXPECT_THAT(log.triggers, ElementsAre("+Line", "-Line")) << phase;
    }
}

TEST_F(ContactsTest, AContactLastsThroughSleepLayerChangesAndRescaling) {
    Object& ground = AddGround();
    Rigidbody& runner = AddRunner("Runner", {3, 0.5F, 3});
    const ContactLog& log = LogOf(runner.GetObject());
    ASSERT_TRUE(RunUntil([&] { return runner.IsSleeping(); }));
    RunSteps(10);
    runner.GetObject().SetLayer(Layers::Index("Ragdoll"));
    for (int frame = 0; frame < 100; ++frame) {
        // The ground shrinks to about 0.61 of its size in 100 frames. Its top passes through its
        // origin, so the surface stays at y = 0 and the runner keeps standing on it.
        ground.SetLocalScale(ground.LocalScale() * 0.995F);
        RunFrames(1);
    }
    runner.SetKinematic(true);
    RunSteps(5);
    runner.SetKinematic(false);
    for (int step = 0; step < 20; ++step) {
        // Set anew in each step, because drag and the ground would slow the runner down.
        runner.SetVelocity({-9, 0, 0});
        RunSteps(1);
    }
    EXPECT_THAT(log.collisions, ElementsAre("+Ground"));
    EXPECT_GT(log.collisionStays, 20);

    // Only the jump parts the two; the landing then gives a second enter.
    runner.AddForce({0, 8, 0}, ForceMode::VelocityChange);
    RunSteps(100);
    EXPECT_THAT(log.collisions, ElementsAre("+Ground", "-Ground", "+Ground"));
}

TEST_F(ContactsTest, FiltersEndAContactAtOnceWithAnExit) {
    // Three ways to stop the same pair from colliding, each undone by passing false: by the two
    // colliders, by their layers, and by moving the ball to another layer.
    const std::function<void(Collider&, Collider&, bool)> filters[] = {
        [](Collider& a, Collider& b, bool on) { Physics::IgnoreCollision(a, b, on); },
        [](Collider&, Collider&, bool on) {
            Physics::IgnoreLayerCollision(Layers::Index("Field"), Layers::Index("Ball"), on);
        },
        [](Collider& ball, Collider&, bool on) { ball.GetObject().SetLayer(Layers::Index(on ? "UI" : "Ball")); },
    };
    for (const auto& ignore : filters) {
        Restart();
        Collider& ground = *AddGround().GetComponent<Collider>();
        Rigidbody& ball = AddBall({0, 0.3F, 0});
        const ContactLog& log = LogOf(ball.GetObject());
        ASSERT_TRUE(RunUntil([&] { return ball.IsSleeping(); }));

        ignore(*ball.GetComponent<Collider>(), ground, true);
        RunSteps(1);
        EXPECT_THAT(log.collisions, ElementsAre("+Ground", "-Ground"));
        RunSteps(5);
        // A ball at rest has its centre at 0.25, so anything below 0.2 means that it is sinking
        // into the ground.
        EXPECT_LT(ball.Position().y, 0.2F);

        ignore(*ball.GetComponent<Collider>(), ground, false);
        RunSteps(20);
        EXPECT_THAT(log.collisions, ElementsAre("+Ground", "-Ground", "+Ground"));
        // When the filter is lifted the ball is inside the ground, and it has to be pushed back up
        // to its radius.
        EXPECT_NEAR(ball.Position().y, 0.25F, 0.01F);
    }
}

TEST_F(ContactsTest, SwitchingOffOrDestroyingRaisesNoExit) {
    const ContactLog& ground = LogOf(AddGround());
    const ContactLog& zone = LogOf(Load("BoxCollider: {size: 4, trigger: true}"));
    Rigidbody& ball = AddBall({0, 0.25F, 0});
    RunSteps(2);
    ball.GetComponent<Collider>()->SetEnabled(false);
    RunSteps(1);
    ball.GetComponent<Collider>()->SetEnabled(true);
    RunSteps(2);
    ball.GetObject().Destroy();
    RunSteps(3);
    // Two enters and no exit: the first contact ended by switching the collider off, the second by
    // destroying the ball, and neither is reported.
    EXPECT_THAT(ground.collisions, ElementsAre("+Ball", "+Ball"));
    EXPECT_THAT(zone.triggers, ElementsAre("+Ball", "+Ball"));
}

TEST_F(ContactsTest, AColliderThatAHookSwitchesOffIsNotReportedAgain) {
    class Catcher final : public Component {
        void OnTriggerEnter(Collider& other) override { other.GetObject().SetActive(false); }
    };
    Load("BoxCollider: {trigger: true}").AddComponent<Catcher>();
    const ContactLog& later = LogOf(Load("BoxCollider: {trigger: true}"));
    // The ball is inside both triggers from the same step on. Once the first one's hook has
    // switched it off, the second must hear neither an enter nor a stay.
    AddBall({});
    RunSteps(2);
    EXPECT_THAT(later.triggers, IsEmpty());
    EXPECT_EQ(later.triggerStays, 0);
}

} // namespace
} // namespace quendrix::engine
