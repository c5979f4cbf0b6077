/*
 * Checks the poses, events and blends that an `Animator` makes from clips. The fixture registers a
 * file of shared clips, and each test calls `Play` to load the rig with its own states added, then
 * `Pass` to advance one frame of a chosen length. Results are read from the bones, or from the
 * string in which `NoteEvents` gathers event names in the order they fire.
 */
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace quendrix::engine {
namespace {

// The text ends inside `graph`, so what `Play` appends must be indented by four spaces to carry on
// that map.
constexpr const char* kRig = R"(
children:
  - name: Hips
    position: [0, 1, 0]
    children:
      - {name: Head, position: [0, 0.5, 0]}
      - {name: LeftUpperLeg}
      - {name: RightUpperLeg}
Animator:
  realTime: true
  graph:
    clipFiles: [shared_clips]
)";

// Low lasts 1 second and high 3, each with its Step halfway, which lets a blend of the two be
// checked by time. The rig has no Tail, but no state plays the clip that keys it.
constexpr const char* kSharedClips = R"(
low: {loop: true, tracks: {Hips: {z: 0}}, events: {0.5: Step}}
high: {loop: true, length: 3, tracks: {Hips: {z: 8}}, events: {1.5: Step}}
reach: {tracks: {Hips: {z: [2, 4], interpolation: linear}, Head: {z: 1}}}
run:
  length: 2
  loop: true
  mirror: 0.5
  tracks:
    Hips: {y: [0, 0.2], scale: {1: [1, 2, 1]}}
    LeftUpperLeg: {pitch: [40, -40], roll: 10}
unused: {tracks: {Tail: {x: 1}}}
)";

class ClipTest : public support::EngineTest {
protected:
    ClipTest() { Assets::AddText("shared_clips.yaml", kSharedClips); }

    void Play(const std::string& graph) { animator = Load(kRig + graph).GetComponent<Animator>(); }
    void Pass(double seconds) { RunFrames(1, seconds); }
    Object& Bone(HumanBone bone) const { return *animator->GetBoneTransform(bone); }
    float HipsZ() const { return Bone(HumanBone::Hips).LocalPosition().z; }

    void NoteEvents(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            animator->ClipEvent(name).Subscribe(this, [this, name] { events += name; });
        }
    }

    Ref<Animator> animator;
    std::string events;
};

TEST_F(ClipTest, ALoopIsRelativeToTheRestPoseAndMirrorsTheLeftSideHalfAStrideLater) {
    Play("    states: {Run: {play: run}}");
    // Three seconds into a loop of two is its middle: the hips are 0.2 above their rest height of
    // 1 and the left leg is at pitch -40. The right leg is half a loop on, back at the start, so
    // it has pitch 40 with the roll negated. Half a second later the hips are halfway back to the
    // first key, at 1.1.
    Pass(3);
    EXPECT_FLOAT_EQ(Bone(HumanBone::Hips).LocalPosition().y, 1.2F);
    EXPECT_EQ(Bone(HumanBone::Hips).LocalScale(), Vec3(1, 2, 1));
    EXPECT_LT(Angle(Bone(HumanBone::LeftUpperLeg).LocalRotation(), Euler({-40, 0, 10})), 0.1F);
    EXPECT_LT(Angle(Bone(HumanBone::RightUpperLeg).LocalRotation(), Euler({40, 0, -10})), 0.1F);
    Pass(0.5);
    EXPECT_FLOAT_EQ(Bone(HumanBone::Hips).LocalPosition().y, 1.1F);
    EXPECT_EQ(animator->GetBoneTransform(HumanBone::LeftToes), nullptr);

    animator->SetController(animator->Controller());
    EXPECT_EQ(Bone(HumanBone::Hips).LocalPosition().y, 1) << "a new graph must not take this pose for the rest pose";
}

TEST_F(ClipTest, BonesThatNoClipKeysComeBackFromARagdoll) {
    Play("    states: {Run: {play: run}}");
    animator->SetEnabled(false);
    Bone(HumanBone::Head).SetLocalPosition({3, 3, 3});
    Bone(HumanBone::Head).SetLocalRotation(Euler({90, 0, 0}));
    Pass(0.1);
    EXPECT_EQ(Bone(HumanBone::Head).LocalPosition(), Vec3(3));
    animator->SetEnabled(true);
    Pass(0.1);
    // The clip never keys Head, so the rest pose has to be written back for it too, or the bone
    // would stay where it was moved.
    EXPECT_EQ(Bone(HumanBone::Head).LocalPosition(), Vec3(0, 0.5F, 0));
    EXPECT_EQ(Bone(HumanBone::Head).LocalRotation(), kNoRotation);
}

TEST_F(ClipTest, EventsFireOnceAndInOrderHoweverTheTimeIsCut) {
    Play(R"(
    clips:
      kick: {length: 0.4, events: {0.4: c, 0: a, 0.2: b}}
      walk: {loop: true, events: {0: d, 0.5: e}}
    states: {Kick: {play: kick}, Walk: {play: walk}})");
    NoteEvents({"a", "b", "c", "d", "e"});
    // One frame longer than the clip, frames that land exactly on the events, and frames that fall
    // between them. Fifty frames of 0.013 make 0.65 seconds, enough to pass the end at 0.4.
    for (const double frame : {5.0, 0.2, 0.013}) {
        animator->Play("Kick");
        RunFrames(50, frame);
        EXPECT_EQ(std::exchange(events, {}), "abc") << frame;
    }
    animator->Play("Walk");
    Pass(1);
    Pass(0);
    Pass(1.75);
    // In 2.75 seconds d falls at 0, 1 and 2 and e at 0.5, 1.5 and 2.5. The empty frame at exactly
    // 1 must not raise d twice.
    EXPECT_EQ(events, "dedede");
}

TEST_F(ClipTest, AnEventThatSwitchesTheObjectOffEndsTheFramesEvents) {
    Play("    clips: {open: {events: {0.1: a, 0.2: b}}}\n    states: {Open: {play: open}}");
    NoteEvents({"a", "b"});
    animator->ClipEvent("a").Subscribe(this, [&] { animator->GetObject().SetActive(false); });
    Pass(1);
    EXPECT_EQ(events, "a");
}

TEST_F(ClipTest, ABlendMixesPosesAndLengthsAndRaisesOneClipsEvents) {
    Play("    parameters: {float: [Pace]}\n    states: {Move: {play: {by: Pace, 4: high, 0: low}}}");
    NoteEvents({"Step"});
    // Pace 1 is a quarter of the way from low to high, so z is 8 / 4 and the blended length 0.75 *
    // 1 + 0.25 * 3 = 1.5 seconds. Step is then due at 0.75, between the two frames below, and is
    // raised for one clip only. Pace 99 is held to the last clip.
    animator->SetFloat("Pace", 1);
    Pass(0.7);
    EXPECT_FLOAT_EQ(HipsZ(), 2);
    EXPECT_EQ(events, "");
    Pass(0.1);
    EXPECT_EQ(events, "Step");
    animator->SetFloat("Pace", 99);
    Pass(0.1);
    EXPECT_FLOAT_EQ(HipsZ(), 8);
}

TEST_F(ClipTest, ACrossFadeThatIsInterruptedDoesNotJump) {
    Play(R"(
    parameters: {bool: [Up]}
    blend: 1
    states:
      Low: {play: low, next: [{to: High, when: Up}]}
      High: {play: high, next: [{to: Low, when: not Up}]})");
    animator->SetBool("Up", true);
    Pass(0.5);
    EXPECT_FLOAT_EQ(HipsZ(), 4);
    animator->SetBool("Up", false);
    // The new fade starts from the pose shown, z 4, not from High's 8: a quarter of the way to 0
    // gives 3.
    Pass(0.25);
    EXPECT_FLOAT_EQ(HipsZ(), 3);
    Pass(1);
    EXPECT_EQ(HipsZ(), 0);
}

TEST_F(ClipTest, LayersAreWeightedMaskedOrAddedAndWaitAtTheirStart) {
    Play(R"(
    states: {High: {play: high}}
    layers:
      - {play: reach, mask: [Hips]}
      - {play: high, additive: true, fade: 2})");
    // Both layers have weight 0 here and do not advance, so reach is at its middle, z 3, half a
    // second after it gets weight.
    Pass(5);
    animator->SetLayerWeight(1, 0.5F);
    Pass(0.5);
    EXPECT_FLOAT_EQ(HipsZ(), (8 + 3) / 2.0F);
    EXPECT_EQ(Bone(HumanBone::Head).LocalPosition().z, 0);
    animator->SetLayerWeight(2, 1);
    Pass(0.5);
    // Reach has arrived at 4 and is mixed half and half with 8. The additive layer takes 2 seconds
    // to fade in, so after 0.5 it adds a quarter of its 8.
    EXPECT_FLOAT_EQ(HipsZ(), (8 + 4) / 2.0F + 8 / 4.0F);
}

TEST_F(ClipTest, AnimatesInterfaceElements) {
    Object& box = Load(R"(
RectTransform: {size: [100, 100], position: [0, 50]}
CanvasGroup:
children:
  - {name: Wave, Image: {color: "#FF0000"}}
  - {name: Flash, active: false}
Animator:
  realTime: true
  graph:
    clips:
      open:
        tracks:
          .: {y: [0, 20], alpha: [1, 0]}
          Wave: {alpha: [0, 0.5], color: ["#000000", "#00FF00"], sprite: [icons/coin, icons/close]}
          Flash: {active: {0: false, 0.4: true, 0.6: false}}
    states: {Open: {play: open, next: [{to: Done, when: finished}]}, Done: })");
    const Image& wave = *box.Find("Wave")->GetComponent<Image>();
    Pass(0.5);
    // The track is relative to the element's own place: 50 plus half of 20.
    EXPECT_EQ(RectTransform::Of(box).AnchoredPosition(), Vec2(0, 60));
    EXPECT_EQ(box.GetComponent<CanvasGroup>()->Alpha(), 0.5F);
    EXPECT_EQ(wave.Color(), (Color{0, 0.5F, 0, 0.25F}));
    // Sprites and the active flag switch instead of blending.
    EXPECT_EQ(wave.Sprite()->name, "close");
    EXPECT_TRUE(box.Find("Flash")->IsActiveSelf());
    RunFrames(2, 0.5);
    // Done plays no clip, so the image returns to the red it was loaded with.
    EXPECT_EQ(wave.Color(), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(box.Find("Flash")->IsActiveSelf());
}

} // namespace
} // namespace quendrix::engine
