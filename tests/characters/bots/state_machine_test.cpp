/*
 * Checks how behaviours attached to the states of an animator graph are bound to a context object
 * and switched on and off, and how segments meet one another and a plane. The state machine tests
 * load a small graph, steer it through one boolean, and read back the marks that the hooks left in
 * a shared diary.
 */
#include "characters/bots/helpers/geometry_utility.h"
#include "characters/state_machine/state_machine_behaviour.h"
#include "support/engine_test.h"

namespace quendrix::characters {
namespace {

using Extensions = StateMachineExtensions;

struct Diary : engine::Tracked {
    std::string entries;
};
struct OtherContext : engine::Tracked {};

class Writer final : public StateMachineBehaviour<Diary> {
    void OnStateEntered() override { StateMachine().entries += "<"; }
    void OnStateUpdated() override { StateMachine().entries += "."; }
    void OnStateExited() override { StateMachine().entries += ">"; }
};
class Stranger final : public StateMachineBehaviour<OtherContext> {};

class StateMachineTest : public support::EngineTest {
protected:
    StateMachineTest() {
        engine::State<engine::StateBehaviourTypes>().Add<Writer, Stranger>();
        animator = Load(R"(
components:
  Animator:
    graph:
      parameters: {bool: [Busy]}
      states:
        Rest: {next: [{to: Work, when: Busy}]}
        Work: {behaviour: Writer, next: [{to: Rest, when: not Busy}]}
        Elsewhere: {behaviour: Stranger}
)")
                       .GetComponent<engine::Animator>();
        Extensions::ConfigureAllStateBehaviours(diary, *animator);
    }
    ~StateMachineTest() override { Extensions::DisableAllStateBehaviours(diary, *animator); }

    // Returns the marks written since the last call and empties the diary, so a call whose result
    // is dropped still clears the slate.
    std::string Frame(bool busy) {
        animator->SetBool("Busy", busy);
        RunFrames();
        return std::exchange(diary.entries, "");
    }

    Diary diary;
    engine::Animator* animator = nullptr;
};

TEST_F(StateMachineTest, BindsOnlyTheBehavioursOfItsContextAndPairsTheirHooks) {
    // The graph names two behaviours, but Stranger is written for OtherContext and is left out for
    // a Diary.
    EXPECT_EQ(Extensions::GetStateBehaviours(diary, *animator).size(), 1);
    EXPECT_EQ(Frame(true), "<.");
    EXPECT_EQ(Frame(true), ".");
    EXPECT_EQ(Frame(false), ">");
}

TEST_F(StateMachineTest, SwitchingOffLeavesTheStateOnceAndSwitchingOnDoesNotEnterIt) {
    Frame(true);
    Extensions::DisableAllStateBehaviours(diary, *animator);
    // A second switch-off must not add another ">".
    Extensions::DisableAllStateBehaviours(diary, *animator);
    EXPECT_EQ(Frame(true), ">");

    Extensions::EnableAllStateBehaviours(diary, *animator);
    EXPECT_EQ(Frame(true), ".");
    // The exit hook stays silent because no entry was reported since the switch-on; the next real
    // entry pairs up again.
    EXPECT_EQ(Frame(false), "");
    EXPECT_EQ(Frame(true), "<.");
}

TEST(GeometryUtilityTest, SegmentsMeetOnlyWithinTheirEnds) {
    using engine::Vec2;
    using engine::Vec3;
    const auto cross = &GeometryUtility::LineSegmentIntersection;
    EXPECT_EQ(cross({0, 0}, {4, 0}, {1, -1}, {1, 3}), Vec2(1, 0));
    EXPECT_EQ(cross({0, 0}, {4, 0}, {4, 3}, {4, 0}), Vec2(4, 0));
    EXPECT_FALSE(cross({0, 0}, {4, 0}, {5, -1}, {5, 1}));
    EXPECT_FALSE(cross({0, 0}, {4, 0}, {1, 1}, {1, 3}));
    // Segments on one line share a stretch, not a point, so there is no result.
    EXPECT_FALSE(cross({0, 0}, {4, 0}, {0, 0}, {2, 0}));

    // The second value is the plane's offset: y - 2 = 0 gives a height of 2.
    const GeometryUtility::Plane atHeightTwo{engine::kUp, -2};
    const auto pierce = &GeometryUtility::LineSegmentPlaneIntersection;
    EXPECT_EQ(pierce({1, 5, 1}, {1, 0, 1}, atHeightTwo), Vec3(1, 2, 1));
    EXPECT_FALSE(pierce({1, 5, 1}, {1, 3, 1}, atHeightTwo));
    EXPECT_FALSE(pierce({0, 2, 0}, {3, 2, 0}, atHeightTwo));
}

} // namespace
} // namespace quendrix::characters
