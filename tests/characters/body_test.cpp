/*
 * Puts the character body template on a flat ground and steps frames to check its clips, ragdoll,
 * effects, skin tones and joints. The ground's surface is at height 0, so the lowest collider
 * point of a body tells directly how far it floats or sinks. A ragdoll is switched on, pushed and
 * left to fall; switching it off only begins a fade back to animation, and RagdollEnabled stays
 * true until that fade is over.
 */
#include <set>

#include <fmt/core.h>

#include "characters/body/complexion.h"
#include "characters/body/joint_utils.h"
#include "characters/body/player_body_behaviour.h"
#include "characters/body/ragdoll_helper.h"
#include "characters/component_types.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/renderer.h"
#include "match/component_types.h"
#include "support/engine_test.h"

namespace quendrix::characters {
namespace {

using engine::HumanBone;
using engine::Object;
using engine::Vec3;

class BodyTest : public support::EngineTest {
protected:
    BodyTest() {
        // The component types are added before anything is loaded, because the tests build bodies
        // from templates that need them.
        match::AddComponentTypes(Types());
        characters::AddComponentTypes(Types());
        // The box is 2 high with its centre at -1, so its top face lies at 0.
        Load("{layer: Field, BoxCollider: {size: [200, 2, 200], center: [0, -1, 0]}}");
    }

    static RagdollHelper& AddBody() { return engine::Template("characters/body").Instantiate<RagdollHelper>(); }

    /// The ragdoll's colliders follow the models, and keep their shape while they are switched off.
    static float LowestPoint(const Object& body) {
        // Starts well above the ground so that the first collider replaces it; with no collider
        // the result would stay 100.
        float lowest = 100;
        for (const engine::Collider* collider : body.GetComponentsInChildren<engine::Collider>()) {
            lowest = std::min(lowest, collider->Bounds().min.y);
        }
        return lowest;
    }
};

TEST_F(BodyTest, NoClipSinksIntoTheGrassOrStaysOffIt) {
    for (const char* clip : {"idle", "run", "sprint", "kick", "slide", "kneeSlide", "floored", "getUpFromBack",
                             "getUpFromBelly", "cheer"}) {
        // A graph with one state plays the clip with no transition in or out. Doubled braces are
        // fmt's escape for single ones, so for idle the last line becomes states: {Only: {play:
        // idle}}.
        const Object& body = Load(fmt::format(R"(
template: characters/body
Animator:
  graph:
    clipFiles: [characters/animation/running, characters/animation/duels, characters/animation/emotes]
    states: {{Only: {{play: {}}}}})",
                                              clip));
        float lowest = 100;
        for (int frame = 0; frame < 100; ++frame) {
            RunFrames(1, 0.01);
            lowest = std::min(lowest, LowestPoint(body));
        }
        // The minimum over all 100 frames has to lie within 0.06 of the ground on either side: one
        // frame that dips deeper fails, and so does a clip that never comes down to it.
        EXPECT_NEAR(lowest, 0, 0.06F) << clip;
    }
}

TEST_F(BodyTest, ARagdollHoldsTogetherLandsAndGetsUpSmoothlyWhereAndHowItLies) {
    std::set<std::string> getUps;
    // Each fall starts at another moment of the run and is pushed another way. Fall 0 begins after
    // 1 frame and fall 11 after 34, while the horizontal part of the push grows by 15 a fall and
    // its direction turns by 67. The spread is needed to see both ways of getting up.
    for (int fall = 0; fall < 12; ++fall) {
        SCOPED_TRACE(fall);
        RagdollHelper& ragdoll = AddBody();
        Object& body = ragdoll.GetObject();
        const Object& head = *ragdoll.GetBoneTransform(HumanBone::Head);
        ragdoll.Animator().SetFloat("Forward", 1);
        RunFrames(1 + fall * 3);
        ragdoll.SetRagdollEnabled(true);
        ragdoll.Push(engine::AngleAxis(fall * 67.0F, engine::kUp) * Vec3(0, 350, fall * 15));
        float stretch = 0;
        for (int frame = 0; frame < 240; ++frame) {
            RunFrames();
            // Keeps the largest drift of the head from its local offset (0, 0.5, 0), which grows
            // if the physics pulls the joint apart.
            stretch = std::max(stretch, glm::distance(head.LocalPosition(), Vec3(0, 0.5F, 0)));
            ASSERT_GT(LowestPoint(body), -0.15F) << frame;
            // The condition makes this a check at frame 30 only: the body is still in the air
            // then, and must count as grounded after all 240 frames.
            ASSERT_TRUE(frame != 30 || !ragdoll.IsGrounded());
        }
        EXPECT_LT(stretch, 0.15F);
        EXPECT_TRUE(ragdoll.IsGrounded());

        // Taken before the ragdoll is switched off, because the body's root has to end up on the
        // ground below the place where the hips lay.
        const Vec3 hipsAt = ragdoll.GetBoneTransform(HumanBone::Hips)->Position();
        Vec3 headAt = head.Position();
        ragdoll.SetRagdollEnabled(false);
        for (int frame = 0; frame < 50; ++frame) {
            RunFrames();
            // The exchange stores the new head position and returns the old one, so this is the
            // distance covered in a single frame. The second argument does not read headAt, so the
            // order of evaluation does not matter. The first three frames have the tighter limit,
            // to catch a jump when the fade begins.
            ASSERT_LT(glm::distance(std::exchange(headAt, head.Position()), head.Position()), frame < 3 ? 0.08F : 0.2F)
                << frame;
            ASSERT_GT(LowestPoint(body), -0.06F) << frame;
            ASSERT_TRUE(frame > 30 || ragdoll.RagdollEnabled()) << frame;
            // Every frame adds its state, so a third state seen in any of them would fail the last
            // check. The set is sorted, which gives that check its order.
            getUps.emplace(ragdoll.Animator().CurrentState());
        }
        EXPECT_LT(glm::distance(body.Position(), engine::WithY(hipsAt, 0)), 0.05F);
        EXPECT_GT(body.Up().y, 0.999F);
        EXPECT_GT(head.Position().y, 1);
        EXPECT_FALSE(ragdoll.RagdollEnabled());
        EXPECT_FALSE(ragdoll.IsGrounded());
        body.Destroy();
    }
    EXPECT_THAT(getUps, testing::ElementsAre("GetUpFromBack", "GetUpFromBelly"));
}

TEST_F(BodyTest, OnlyAFadeThatRunsItsCourseIsAnnounced) {
    std::string heard;
    RagdollHelper::Ragdolled().Subscribe(this, [&] { heard += "on "; });
    RagdollHelper::RagdollDisabled().Subscribe(this, [&] { heard += "off "; });
    RagdollHelper& ragdoll = AddBody();
    EXPECT_FLOAT_EQ(ragdoll.Mass(), 22);

    for (const bool cutShort : {true, false}) {
        ragdoll.SetRagdollEnabled(true);
        RunFor(1);
        ragdoll.SetRagdollEnabled(false);
        RunFor(0.2);
        // Switching on in the middle of a fade neither adds an "on" nor stops the fade, so the
        // second pass still ends in "off". Reset does end it silently, so the first pass leaves
        // just one "on".
        ragdoll.SetRagdollEnabled(true);
        if (cutShort) {
            ragdoll.Reset();
        }
        RunFor(1);
    }
    EXPECT_EQ(heard, "on on off ");
}

TEST_F(BodyTest, TheRunningLevelChoosesTheEffects) {
    Object& object = AddBody().GetObject();
    auto& body = *object.GetComponent<PlayerBodyBehaviour>();
    const auto plays = [&](const char* name) {
        return object.Find(name)->GetComponent<engine::ParticleSystem>()->IsPlaying();
    };
    // The levels rise, fall and go below zero, so each effect has to stop as well as start.
    for (const int level : {1, 2, 0, 2, -1}) {
        body.SetRunningLevel(level);
        RunFor(1);
        EXPECT_EQ(plays("$SprintDust"), level > 0) << level;
        EXPECT_EQ(plays("$Fury"), level > 1) << level;
    }
}

TEST_F(BodyTest, NineBodiesInARowLookUnlikeEachOtherAndTheHuman) {
    std::set<float> tones;
    for (int index = 0; index < 10; ++index) {
        Object& body = AddBody().GetObject();
        // Body 0 keeps the template's own skin and stands for the human; the other nine vary
        // theirs.
        if (index > 0) {
            body.GetComponent<Complexion>()->Vary();
        }
        const engine::Color skin = body.Find("$Skull")->GetComponent<engine::Renderer>()->Tint();
        // The sum of the channels stands for the tone, so two skins that differ in hue but have
        // equal sums would count as one. Ten entries mean that no two sums are equal.
        tones.insert(skin.r + skin.g + skin.b);
    }
    EXPECT_EQ(tones.size(), 10U);
}

TEST_F(BodyTest, JointsCanBeRewired) {
    const RagdollHelper& ragdoll = AddBody();
    Object& head = *ragdoll.GetBoneTransform(HumanBone::Head);
    auto& joint = *head.GetComponent<engine::CharacterJoint>();
    engine::Rigidbody& hips = *ragdoll.Rigidbodies().front();

    JointUtils::AdjustJoint(head, hips);
    EXPECT_EQ(joint.ConnectedBody(), &hips);
    // The component can still be read after this call; what is gone is its connection to the hips.
    JointUtils::DestroyJoint(joint);
    EXPECT_EQ(joint.ConnectedBody(), nullptr);
    // The hips have no joint of their own, so the call has to log a warning and return.
    JointUtils::AdjustJoint(hips.GetObject(), hips);
    EXPECT_THAT(Logged(engine::LogChannel::Warning), testing::Contains(testing::HasSubstr("no Joint attached")));
}

} // namespace
} // namespace quendrix::characters
