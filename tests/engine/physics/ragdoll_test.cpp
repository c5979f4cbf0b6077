/*
 * Builds jointed ragdolls from scene text and checks that they settle whole, keep to their joint
 * limits, and play out alike at different frame rates. Limb writes one body with its joint,
 * AddRagdoll nests the limbs under hips and chest, and the tests reach the parts by child index,
 * so the order of the children matters. Knee drift is measured in the thigh's own space, where the
 * shin's place is known.
 */
#include "engine/physics/character_joint.h"
#include "engine/physics/physics_test.h"

namespace quendrix::engine {
namespace {

// The capsule's centre is half its length down, so the object's origin is the joint at the upper
// end. The joint connects to the parent, and `below` is pasted in as the only child, which is how
// limbs form a chain.
std::string Limb(const std::string& name, const Vec3& at, float length, const std::string& limits,
                 const std::string& below = "") {
    return fmt::format(
        "{{name: {}, layer: Ragdoll, position: [{}, {}, {}], Rigidbody: {{mass: 1.5}}, "
        "CapsuleCollider: {{radius: 0.1, height: {}, center: [0, {}, 0]}}, "
        "CharacterJoint: {{connectedBody: .., {}}}, children: [{}]}}",
        name, at.x, at.y, at.z, length, -length / 2, limits, below);
}

class RagdollTest : public PhysicsTest {
public:
    /// Eleven bodies of 22 in all, with the feet at the given place.
    Object& AddRagdoll(const Vec3& position, const Vec3& angles) {
        // The side, -1 or 1, mirrors only the place; both sides share the same limits. A shin
        // bends from 0 to 120 about x and a forearm from -120 to 0, so knees and elbows fold in
        // opposite directions.
        const auto leg = [](float side) {
            return Limb("Thigh", {0.15F * side, -0.1F, 0}, 0.4F, "minAngles: [-90, -20, -35], maxAngles: [25, 20, 35]",
                        Limb("Shin", {0, -0.4F, 0}, 0.45F, "minAngles: 0, maxAngles: [120, 0, 0]"));
        };
        const auto arm = [](float side) {
            return Limb("Arm", {0.35F * side, 0.4F, 0}, 0.35F, "minAngles: [-120, -30, -80], maxAngles: [45, 30, 80]",
                        Limb("Forearm", {0, -0.35F, 0}, 0.35F, "minAngles: [-120, 0, 0], maxAngles: 0"));
        };
        // Doubled braces are literal ones, and the four single pairs take the legs and then the
        // arms. Before scaling, the feet end up at 0.95 - 0.1 - 0.4 - 0.45 = 0, the object's
        // origin.
        return MakeTemplate(fmt::format(R"(
scale: 1.2
children:
  - name: Hips
    layer: Ragdoll
    position: [0, 0.95, 0]
    Rigidbody: {{mass: 4}}
    BoxCollider: {{size: [0.45, 0.25, 0.3]}}
    children:
      - {}
      - {}
      - name: Chest
        layer: Ragdoll
        position: [0, 0.15, 0]
        Rigidbody: {{mass: 4}}
        BoxCollider: {{size: [0.5, 0.45, 0.3], center: [0, 0.22, 0]}}
        CharacterJoint: {{connectedBody: .., minAngles: -20, maxAngles: 20}}
        children:
          - {}
          - {}
          - name: Head
            layer: Ragdoll
            position: [0, 0.5, 0]
            Rigidbody: {{mass: 2}}
            SphereCollider: {{radius: 0.25, center: [0, 0.22, 0]}}
            CharacterJoint: {{connectedBody: ..}}
)",
                                        leg(-1), leg(1), arm(-1), arm(1)))
            .Instantiate({.position = position, .rotation = Euler(angles)});
    }

    static Rigidbody& HipsOf(Object& ragdoll) { return *ragdoll.Child(0).GetComponent<Rigidbody>(); }

    /// Hashes every pose after a pile-up of ragdolls, runners and a ball.
    std::size_t PlayBrawl(double frameTime) {
        // Each run needs a fresh scene, and bodies added in the same order, for its hash to be
        // comparable with another's.
        Restart();
        AddGround();
        std::vector<Rigidbody*> bodies{&AddBall({0, 0.5F, -6}, "", 0.6F)};
        bodies[0]->SetVelocity({1, 2, 30});
        for (int i = 0; i < 3; ++i) {
            bodies.push_back(&AddRunner("Runner", {i * 1.2F - 1, 0, 0}));
            // The outer two run at each other with 6 and -6 along x, while the ball comes at the
            // group from behind.
            bodies.back()->SetVelocity({6 - i * 6, 0, i});
            std::ranges::copy(AddRagdoll({i, 1, 5}, {40 * i, 10, 5}).GetComponentsInChildren<Rigidbody>(),
                              std::back_inserter(bodies));
        }
        // Covers 1.5 seconds at any frame time: 75 frames of 0.02 or 300 of 0.005. Rounding makes
        // up for a quotient that is not quite whole.
        RunFrames(RoundToInt(1.5 / frameTime), frameTime);
        std::string state;
        for (const Rigidbody* body : bodies) {
            // Hashing the raw bytes compares the poses bit for bit, with no tolerance for small
            // differences.
            state.append(reinterpret_cast<const char*>(&body->GetObject().WorldMatrix()), sizeof(Mat4));
        }
        return std::hash<std::string>()(state);
    }
};

TEST_F(RagdollTest, ComesToRestInOnePieceAboveTheGround) {
    AddGround();
    for (int fall = 0; fall < 24; ++fall) {
        Object& ragdoll = AddRagdoll({0, 2.5F, 0}, {fall * 47, fall * 31, fall * 13 + 5});
        // From the root by way of the hips and the first thigh to its shin.
        const Object& shin = ragdoll.Child(0).Child(0).Child(0);
        // Every third ragdoll is thrown straight up, the others sideways with a push that grows
        // with the count.
        HipsOf(ragdoll).AddForce(fall % 3 == 0 ? Vec3(0, 350, 0) : Vec3(fall * 8, 40, 60), ForceMode::Impulse);
        float widestKnee = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                // The shin belongs 0.4 below the thigh's origin, so the distance from there tells
                // how far the knee has come apart. It may give a little in the tumble, but hardly
                // at all once at rest.
                widestKnee = std::max(widestKnee, glm::distance(shin.LocalPosition(), Vec3(0, -0.4F, 0)));
                return HipsOf(ragdoll).IsSleeping();
            },
            7))
            << fall;
        EXPECT_LT(widestKnee, 0.3F) << fall;
        EXPECT_THAT(shin.LocalPosition(), IsNear(Vec3(0, -0.4F, 0), 0.02F)) << fall;

        const Mat4 pose = shin.WorldMatrix();
        RunSteps(20);
        // Compared exactly, since a sleeping body must not creep.
        EXPECT_EQ(shin.WorldMatrix(), pose);
        for (const Collider* collider : ragdoll.GetComponentsInChildren<Collider>()) {
            EXPECT_GT(collider->Bounds().min.y, -0.02F) << fall;
        }
        // Clears the ground, so that the next one does not land on this one.
        ragdoll.Destroy();
    }
}

TEST_F(RagdollTest, AJointStopsAtEachOfItsLimits) {
    for (int axis = 0; axis < 3; ++axis) {
        // The limits differ in size, 60 one way and 10 the other, so a joint that mixed up the two
        // directions would stop at the wrong angle.
        for (const auto& [spin, limit] : {std::pair(1.0F, 60.0F), std::pair(-1.0F, -10.0F)}) {
            Object& post = Load(R"(
rotation: [20, 70, 0]
Rigidbody: {kinematic: true}
children:
  - {name: Limb, Rigidbody: {useGravity: false}, CharacterJoint: {connectedBody: .., minAngles: -10, maxAngles: 60}}
)");
            Object& limb = post.Child(0);
            // The columns of the identity matrix are the x, y and z axes.
            const Vec3 about = glm::mat3(1)[axis];
            for (int step = 0; step < 75; ++step) {
                // The axis is turned into world space because the post itself is rotated. The spin
                // is renewed in each step, so the limb keeps pressing against its limit instead of
                // coming to rest by itself.
                limb.GetComponent<Rigidbody>()->SetAngularVelocity(post.Rotation() * about * spin);
                RunSteps(1);
            }
            EXPECT_LT(Angle(limb.LocalRotation(), AngleAxis(limit, about)), 2) << axis << " " << limit;
            post.Destroy();
        }
    }
}

TEST_F(RagdollTest, StaysWhereItLiesWhenTheBodyAboveItMoves) {
    AddGround();
    Rigidbody& carrier = AddRunner("Carrier", {});
    Object& ragdoll = AddRagdoll({0, 0.5F, 0}, {80, 0, 0});
    // The hips now hang below the carrier in the tree, but as a body of their own they must not be
    // carried along when it moves.
    ragdoll.SetParent(&carrier.GetObject());
    ASSERT_TRUE(RunUntil([&] { return HipsOf(ragdoll).IsSleeping(); }));
    const Vec3 place = HipsOf(ragdoll).Position();
    carrier.SetVelocity({10, 0, 0});
    RunSteps(20);
    // Makes sure that the carrier did move, or the next check would prove nothing.
    EXPECT_GT(carrier.Position().x, 1);
    EXPECT_THAT(HipsOf(ragdoll).Position(), IsNear(place, 1e-3F));
}

TEST_F(RagdollTest, TheSameSceneGivesTheSameStateAtAnyFrameRate) {
    // The second run shows that the scene repeats itself at all; only then does the third, with
    // frames a quarter as long, say something about the frame rate.
    const std::size_t first = PlayBrawl(0.02);
    EXPECT_EQ(PlayBrawl(0.02), first);
    EXPECT_EQ(PlayBrawl(0.005), first);
}

} // namespace
} // namespace quendrix::engine
