/*
 * Pins down when scheduled routines begin, end and report, and who holds a key meanwhile. Routines
 * and callbacks append to one list of notes, so most tests compare a whole sequence and thereby
 * the order of events. Starting a routine records nothing by itself; the frames that run
 * afterwards move it on. Delays are chosen so that the checks fall clearly before or after the
 * moment in question.
 */
#include "engine/core/time.h"
#include "foundation/debug/toggle_fps_sampler.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "foundation/scheduler/coroutine_worker.h"
#include "foundation/scheduler/zandor_coroutine_demo.h"
#include "support/engine_test.h"

namespace quendrix::foundation {
namespace {

using testing::ElementsAre;
using Scheduler = CoroutineController;

class SchedulerTest : public support::EngineTest {
protected:
    // The name is taken by value, so that it lives in the routine's own frame and is still there
    // after the wait, when the caller's temporary is long gone.
    engine::Routine Work(std::string name, double seconds) {
        notes.push_back(name + " began");
        co_await engine::WaitForRealSeconds(seconds);
        notes.push_back(name + " ended");
    }
    Scheduler::Action Note(std::string note) {
        return [this, note] { notes.push_back(note); };
    }
    ZanCoroutine::Callback NoteEnd() {
        // The flag tells the two endings apart: true for a routine that was stopped or overridden,
        // false for one that ran to its end.
        return [this](bool stopped) { notes.emplace_back(stopped ? "stopped" : "finished"); };
    }

    std::vector<std::string> notes;
};

TEST_F(SchedulerTest, ABusyKeyIgnoresASecondStartUnlessItOverrides) {
    Scheduler::StartCoroutine(Work("a", 1), "key", false, NoteEnd());
    Scheduler::StartCoroutine(Work("b", 1), "key", false, NoteEnd());
    EXPECT_TRUE(Scheduler::IsCoroutineRunning("key"));
    EXPECT_THAT(notes, ElementsAre());
    RunFrames();
    Scheduler::StartCoroutine(Work("c", 2), "key", true, NoteEnd());
    RunFor(3);
    // b leaves no trace, not even a callback. c begins before "stopped" appears, because the
    // overridden a reports when its 1 s wait is over, while c still has about another second to
    // go.
    EXPECT_THAT(notes, ElementsAre("a began", "c began", "stopped", "c ended", "finished"));
    EXPECT_FALSE(Scheduler::IsCoroutineRunning("key"));
}

TEST_F(SchedulerTest, StoppingFreesTheKeyAtOnceButCallsBackAfterTheWait) {
    Scheduler::CoroutineFinished().Subscribe(this, Note("event"));
    Scheduler::StartCoroutine(Work("a", 10), "key", false, NoteEnd());
    RunFor(2);
    EXPECT_THAT(CoroutineWorker::Instance().ActiveCoroutines(), ElementsAre("key"));
    Scheduler::StopCoroutine("key");
    EXPECT_THAT(CoroutineWorker::Instance().ActiveCoroutines(), ElementsAre());
    // 2 s + 7.9 s = 9.9 s, just short of a's 10 s wait; the next 0.2 s passes it. The event came
    // at the stop, the callback comes after the wait.
    RunFor(7.9);
    EXPECT_THAT(notes, ElementsAre("a began", "event"));
    RunFor(0.2);
    EXPECT_THAT(notes, ElementsAre("a began", "event", "stopped"));
}

TEST_F(SchedulerTest, RunsOfOneRoutineShareItsDeclaredKey) {
    Scheduler::StartCoroutine(Work("a", 1).WithKey("TestWork"));
    Scheduler::StartCoroutine(Work("b", 1).WithKey("TestWork"), false);
    // An explicit key replaces the declared one, so c runs beside a and is spared when "TestWork"
    // is stopped.
    Scheduler::StartCoroutine(Work("c", 1).WithKey("TestWork"), "other");
    RunFrames();
    // The routine passed here serves only to name the key. It is not run, or its own "began" would
    // be among the notes.
    Scheduler::StopCoroutine(Work("", 0).WithKey("TestWork"));
    RunFor(2);
    EXPECT_THAT(notes, ElementsAre("a began", "c began", "c ended"));
    EXPECT_THROW(Scheduler::StartCoroutine(Work("nameless", 1)), std::invalid_argument);
}

TEST_F(SchedulerTest, TheKeyIsStillTakenInsideTheCompletionCallback) {
    Scheduler::StartCoroutine({}, "key", false, [this](bool) {
        // The key reads as free here, yet a plain start is still refused. A follow-up that reuses
        // the key from inside its callback must therefore override.
        EXPECT_FALSE(Scheduler::IsCoroutineRunning("key"));
        Scheduler::StartCoroutine(Work("ignored", 0), "key");
        Scheduler::StartCoroutine(Work("overriding", 5), "key", true);
    });
    RunFor(1);
    EXPECT_THAT(notes, ElementsAre("overriding began"));
    EXPECT_TRUE(Scheduler::IsCoroutineRunning("key"));
}

TEST_F(SchedulerTest, DelaysUseRealTimeAndAKeyCostsOneFrame) {
    engine::Time::SetTimeScale(0);
    Scheduler::DoAfterGivenTime(0.1F, Note("keyed"), "key");
    Scheduler::DoAfterGivenTime(0.1F, Note("plain"));
    Scheduler::DoAfterGivenTime(0.1F, Note("scaled"), {}, false, false);
    Scheduler::DoAfterFixedUpdate(Note("step"));
    Scheduler::DoAfterFixedUpdate(Note("busy"), "key");
    // At 60 frames a second 0.1 s is six frames. "plain" is due in the sixth, "keyed" one frame
    // later, and "scaled" waits for as long as the time scale is 0. "busy" is dropped, since the
    // delay started above already holds its key.
    RunFrames(6);
    EXPECT_THAT(notes, ElementsAre("step", "plain"));
    RunFrames();
    EXPECT_EQ(notes.back(), "keyed");
    engine::Time::SetTimeScale(1);
    RunFor(1);
    EXPECT_THAT(notes, ElementsAre("step", "plain", "keyed", "scaled"));
}

TEST_F(SchedulerTest, AConditionWaitEndsWithItsOwner) {
    bool isReady = false;
    auto owner = std::make_unique<engine::Tracked>();
    Scheduler::DoAfterCondition(
        owner.get(), [&] { return isReady; }, Note("orphan"), "key");
    Scheduler::DoAfterCondition([&] { return isReady; }, Note("ready"));
    RunFrames(3);
    // Destroying the owner ends the wait and frees the key, so "orphan" is not noted even though
    // the condition comes true later.
    owner.reset();
    RunFrames();
    EXPECT_FALSE(Scheduler::IsCoroutineRunning("key"));
    isReady = true;
    RunFrames(3);
    EXPECT_THAT(notes, ElementsAre("ready"));
}

TEST_F(SchedulerTest, ResetForgetsKeysButLetsRoutinesRunOn) {
    Scheduler::StartCoroutine(Work("old", 1), "key");
    Scheduler::Reset();
    // After the reset no routine is known under this key, so the stop has nothing to act on and
    // "old" still reaches its end. For the same reason "new" can start without overriding.
    Scheduler::StopCoroutine("key");
    Scheduler::StartCoroutine(Work("new", 2), "key");
    RunFor(3);
    EXPECT_THAT(notes, ElementsAre("old began", "new began", "old ended", "new ended"));
}

TEST_F(SchedulerTest, TheDemoStopsWhatItSaysItStops) {
    engine::Object::Create("Demo").AddComponent<ZandorCoroutineDemo>();
    // Leaves room for the demo's last line, as the whole information log is compared, in order.
    RunFor(25);
    EXPECT_THAT(Logged(engine::LogChannel::Info),
                ElementsAre("W/O Key #0", "W/O Key #1", "W/O Key #2", "OVERRIDE!", "W/O Key #0", "W/O Key #1",
                            "W/O Key #2", "STOP!", "W Key #0", "W Key #1", "W Key #2",
                            "RoutineWillDieItSelf died by itself. IsStopped: False"));
}

TEST_F(SchedulerTest, TheFpsSamplerStopsWhenFull) {
    ToggleFpsSampler sampler(3);
    EXPECT_TRUE(sampler.Start());
    // Refused because sampling is under way. Once three snapshots are taken the sampler has
    // stopped by itself, and Start succeeds again.
    EXPECT_FALSE(sampler.Start());
    RunFor(1);
    EXPECT_THAT(sampler.Snapshots(), testing::AllOf(testing::SizeIs(3), testing::Each(testing::FloatNear(60, 0.1F))));
    EXPECT_TRUE(sampler.Start());
}

} // namespace
} // namespace quendrix::foundation
