/*
 * Runs an `Animator` through a small state graph and compares the order of its behaviours'
 * callbacks with an expected string. Each `Noter` writes its callbacks to the shared `Journal`,
 * and the fixture's `Frame` runs one frame and takes what was written. Tests can also hook a
 * single note, to act on the animator from inside its own callback. The last test feeds broken
 * graphs to the loader and checks the error's text and line.
 */
#include "engine/animation/animator.h"

#include "engine/animation/state_behaviour.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace quendrix::engine {
namespace {

using testing::HasSubstr;

struct Journal {
    std::string text;
    // Raised after the mark is added to `text`, and without the trailing space that `text` has.
    Event<std::string> noted;
};

/// Notes "+a" on entry, "a" on update, "-a" on exit and "xa" when dropped.
class Noter final : public StateBehaviour {
    void Describe(Fields& fields) override { fields.Required("as", _name); }
    void OnStateEnter(Animator& /*animator*/) override { Note("+"); }
    void OnStateUpdate(Animator& /*animator*/) override { Note(""); }
    void OnStateExit(Animator& /*animator*/) override { Note("-"); }
    void OnDisable() override { Note("x"); }

    void Note(const std::string& mark) const {
        State<Journal>().text += mark + _name + " ";
        State<Journal>().noted.Raise(mark + _name);
    }

    std::string _name;
};

// Distance starts at 0, so `near` holds as soon as Busy is set. The order under `next` matters:
// with Busy set and Count 2 both transitions out of A hold, and B wins. The second layer has no
// behaviours, so it leaves no marks in the journal.
constexpr const char* kGraph = R"(
Animator:
  graph:
    parameters: {bool: [Busy, Down], float: [Distance], int: [Count], trigger: [Reset, Fired]}
    conditions: {near: Busy and Distance < 12}
    any:
      - {to: C, when: Down}
      - {to: A, when: Reset, self: true}
    states:
      A:
        behaviour: Noter
        settings: {as: a}
        next: [{to: B, when: near}, {to: C, when: Busy and Count == 2}]
      B:
        behaviour: Noter
        settings: {as: b}
        next: [{to: A, when: Fired or time > 0.5}]
      C:
        behaviour: Noter
        settings: {as: c}
    layers:
      - states: {Up: {next: [{to: Over, when: Reset}]}, Over: }
)";

class AnimatorTest : public support::EngineTest {
protected:
    AnimatorTest() {
        // The graph names `Noter`, so the type has to be registered before the graph loads.
        State<StateBehaviourTypes>().Add<Noter>();
        animator = Load(kGraph).GetComponent<Animator>();
    }

    /// Runs a frame, and gives what was noted since the last.
    std::string Frame() {
        RunFrames();
        // Taking the text also empties it, so a bare `Frame()` call discards the marks made so
        // far.
        return std::exchange(State<Journal>().text, {});
    }

    void OnceOn(const std::string& note, std::function<void()> action) {
        State<Journal>().noted.Subscribe(this, [note, action](const std::string& noted) mutable {
            if (noted == note && action) {
                // The action is cleared before it runs, because it may raise further notes and
                // come back into this subscriber. The subscription itself stays, but does nothing
                // from then on.
                std::exchange(action, nullptr)();
            }
        });
    }

    Ref<Animator> animator;
};

TEST_F(AnimatorTest, TakesTheFirstTransitionThatHoldsOnceAnUpdateAndBeforeTheUpdateCallback) {
    EXPECT_EQ(Frame(), "+a a ");
    animator->SetBool("Busy", true);
    animator->SetInt("Count", 2);
    animator->SetTrigger("Fired");
    // Fired is not part of the transition from A to B, so it stays set until B's own transition
    // uses it a frame later.
    EXPECT_EQ(Frame(), "-a +b b ");
    EXPECT_EQ(Frame(), "-b +a a ") << "the trigger waited";
    EXPECT_EQ(Frame(), "-a +b b ");
    EXPECT_EQ(Frame(), "b ") << "the trigger was used up";
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndReenterOnlyWhenAskedTo) {
    Frame();
    animator->SetBool("Busy", true);
    animator->SetTrigger("Reset");
    // Busy alone would lead to B, but the any-state transition is tried first, and `self: true`
    // lets A leave and enter itself. The one to C lacks that, so C stays put below while Down
    // still holds.
    EXPECT_EQ(Frame(), "-a +a a ");
    EXPECT_EQ(animator->CurrentState(1), "Over") << "every layer sees a trigger";
    animator->SetBool("Down", true);
    EXPECT_EQ(Frame(), "-a +c c ");
    EXPECT_EQ(Frame(), "c ");
}

TEST_F(AnimatorTest, TimedTransitionsFollowThePlaybackSpeed) {
    animator->Play("B");
    animator->SetSpeed(2);
    // At speed 2 the state's time is 0.4 after 0.2 seconds and 0.6 after 0.3, which passes the 0.5
    // that B waits for.
    RunFor(0.2);
    EXPECT_EQ(animator->CurrentState(), "B");
    RunFor(0.1);
    EXPECT_EQ(animator->CurrentState(), "A");
}

TEST_F(AnimatorTest, DampsFloatsAtAnyRateAndIgnoresUnknownParameters) {
    for (int step = 0; step < 5; ++step) {
        animator->SetFloat("Distance", 100, 0.1F, Time::kFixedStep);
    }
    animator->SetFloat("Missing", 1);
    animator->SetBool("Distance", true);
    animator->SetLayerWeight(7, 1);
    // 63.2 is 100 * (1 - 1/e), what damping covers in one damping time, here spread over five
    // fixed steps. It also shows that setting the float as a bool changed nothing.
    EXPECT_NEAR(animator->GetFloat("Distance"), 63.2F, 0.1F);
    EXPECT_EQ(animator->GetFloat("Missing"), 0);
}

TEST_F(AnimatorTest, DisablingKeepsAllAndDeactivatingKeepsOnlyTheBehaviours) {
    const Ref<StateBehaviour> behaviour = animator->Behaviours().front();
    animator->SetBool("Down", true);
    animator->SetLayerWeight(1, 1);
    Frame();
    animator->SetEnabled(false);
    EXPECT_EQ(Frame(), "");
    animator->SetEnabled(true);
    EXPECT_EQ(Frame(), "c ");

    // As when a ragdoll goes back to the pool.
    animator->SetEnabled(false);
    animator->GetObject().SetActive(false);
    animator->GetObject().SetActive(true);
    animator->SetEnabled(true);
    // Down was cleared along with the state, or the animator would have gone on to C.
    EXPECT_EQ(Frame(), "-c +a a ");
    EXPECT_EQ(animator->LayerWeight(1), 0);
    EXPECT_EQ(behaviour, animator->Behaviours().front());
}

TEST_F(AnimatorTest, AssigningEvenTheSameGraphResetsEverything) {
    const Ref<StateBehaviour> behaviour = animator->Behaviours().front();
    animator->SetBool("Down", true);
    Frame();
    animator->SetController(animator->Controller());
    EXPECT_EQ(Frame(), "-c xa xb xc +a a ");
    EXPECT_FALSE(behaviour);

    Animator& added = Object::Create("Bot").AddComponent<Animator>();
    added.SetController(animator->Controller());
    animator->GetObject().Destroy();
    // The destroyed animator still gets its update in this frame and is dropped at the end of it.
    // Only one set of behaviours goes, so two animators on the same controller do not share them.
    EXPECT_EQ(Frame(), "a +a a -a xa xb xc ");
}

TEST_F(AnimatorTest, ACallbackMayResetItsOwnAnimator) {
    Frame();
    OnceOn("-a", [&] { animator->GetObject().SetActive(false); });
    animator->SetBool("Down", true);
    // The transition was already under way, yet C is not entered once the exit callback has
    // switched the object off.
    EXPECT_EQ(Frame(), "-a ");

    animator->GetObject().SetActive(true);
    OnceOn("+a", [&] { animator->SetController(animator->Controller()); });
    // The behaviour is replaced from within its own entry callback, so its update is skipped and
    // the new graph starts in the next frame.
    EXPECT_EQ(Frame(), "+a -a xa xb xc ");
    EXPECT_EQ(Frame(), "+a a ");
}

TEST_F(AnimatorTest, RefusesABadGraphWithItsPlace) {
    const std::pair<std::string, const char*> cases[] = {
        {"states: {A: {next: [{to: B, when: finished}]}}", "no state 'B'"},
        {"states: {A: {next: [{to: A, when: Redy}]}}", "'Redy' is neither"},
        {"states: {A: {behaviour: Dance}}", "unknown state behaviour 'Dance'"},
        {"states: {A: {behaviour: Noter, settings: {as: a, pace: 2}}}", "unknown field 'pace'"},
        {"states: {A: {play: run}}", "no clip 'run'"},
        {"states: {A: {play: run}}, clips: {run: {events: {2: Late}}}", "outside the clip"},
        {"states: {A: {play: run}}, clips: {run: {tracks: {Tail: {x: 1}}}}", "'Tail' does not name"},
        {"states: {A: {play: run}}, clips: {run: {tracks: {.: {alpha: 1}}}}", "no Graphic"},
        {"states: {A: {play: run}}, clips: {run: {tracks: {.: {position: 0, x: 1}}}}", "keyed twice"},
        {"parameters: {bool: [A], int: [A]}", "given twice"},
        {"states: {}", "at least one state"}};
    for (const auto& [graph, problem] : cases) {
        const std::string yaml = "\nAnimator: {graph: {" + graph + "}}";
        EXPECT_THAT([&] { Load(yaml); },
                    testing::ThrowsMessage<AssetError>(testing::AllOf(HasSubstr(".yaml:2: "), HasSubstr(problem))));
    }
}

} // namespace
} // namespace quendrix::engine
