/*
 * Checks when coroutine routines run, resume and end. Await counts its steps around a single wait,
 * and Counter supplies routines that replace themselves, switch their object off or count once per
 * frame. The tests start them, run a known number of frames and compare the counts, so an extra or
 * missing resume shows up as a wrong number.
 */
#include "engine/core/routine.h"

#include "engine/core/time.h"
#include "support/engine_test.h"

namespace quendrix::engine {
namespace {

using RoutineTest = support::EngineTest;

Routine Await(Wait wait, int* steps) {
    ++*steps;
    co_await wait;
    ++*steps;
}

struct Counter : Component {
    Routine Count() {
        while (true) {
            ++count;
            // The condition already holds when it is checked, so the loop turns once per frame,
            // but it would stop for good at -1000.
            co_await WaitUntil([this] { return count >= 0; });
        }
    }

    Routine HandOver() {
        co_await NextFrame();
        // Stops the routine that is running this very line. It carries on up to its next wait and
        // is not resumed after that, so -1000 must not be written.
        run.Stop();
        run = StartRoutine(Count());
        co_await NextFrame();
        count = -1000;
    }

    Routine SwitchOff() {
        GetObject().SetActive(false);
        co_await NextFrame();
        ++count;
    }

    int count = 0;
    RoutineHandle run;
};

TEST_F(RoutineTest, TheFirstStepRunsAtOnceAndEachWaitEndsOnItsOwnClock) {
    // Game time runs at half speed and a frame lasts 1/60 second. So 0.1 game seconds take 12
    // frames but 0.1 real seconds take 6, and the first physics step of 0.02 comes in the third
    // frame.
    const std::pair<Wait, int> cases[] = {{NextFrame(), 1},
                                          {WaitForSeconds(0), 1},
                                          {WaitForSeconds(0.1F), 12},
                                          {WaitForRealSeconds(0.1F), 6},
                                          {WaitUntil([] { return Time::FrameCount() >= 4; }), 4},
                                          {WaitForFixedUpdate(), 3},
                                          {WaitForEndOfFrame(), 1}};
    for (const auto& [wait, frames] : cases) {
        // Sets the frame count back to zero for each case. The time scale is set afterwards, as a
        // restart discards state.
        Restart();
        Time::SetTimeScale(0.5F);
        int steps = 0;
        StartRoutine(Await(wait, &steps));
        EXPECT_EQ(steps, 1);
        RunUntil([&] { return steps == 2; });
        EXPECT_EQ(Time::FrameCount(), frames) << EnumName(wait.kind);
    }
}

TEST_F(RoutineTest, OneStartedInAnUpdateDoesNotResumeInThatFrame) {
    int steps = 0;
    const Token once =
        Application::On(Phase::Update).Subscribe(this, [&] { StartRoutine(Await(NextFrame(), &steps)); });
    RunFrames();
    // Otherwise the next frame would start a second routine and add to the count.
    Application::On(Phase::Update).Unsubscribe(once);
    EXPECT_EQ(steps, 1);
    RunFrames();
    EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, AnInnerRoutineCostsNoFrameAndItsErrorEndsTheOuterOne) {
    AllowCallbackFailures();
    int steps = 0;
    // The counter is passed as a parameter because parameters are copied into the coroutine, while
    // captures would live in the temporary lambda.
    const RoutineHandle run = StartRoutine([](int* count) -> Routine {
        co_await Await(NextFrame(), count);
        co_await []() -> Routine {
            throw std::runtime_error("broken");
            // Not reached, but it is what makes this lambda a coroutine.
            co_return;
        }();
        *count = -1;
    }(&steps));
    EXPECT_EQ(steps, 1);

    RunFrames();
    // The inner wait ends and the throw follows in the same frame, so the outer routine stops
    // before it writes -1.
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_THAT(Logged(LogChannel::Exception), ::testing::ElementsAre("broken"));
}

TEST_F(RoutineTest, ARoutineCanReplaceItself) {
    auto& counter = Object::Create("Counter").AddComponent<Counter>();
    counter.run = counter.StartRoutine(counter.HandOver());
    RunFrames(3);
    // Count starts in the first frame and adds one there and in each of the two after.
    EXPECT_EQ(counter.count, 3);
}

TEST_F(RoutineTest, AComponentsRoutineEndsWithItsObjectsActivityNotItsOwn) {
    auto& counter = Object::Create("Counter").AddComponent<Counter>();
    counter.StartRoutine(counter.Count());
    counter.SetEnabled(false);
    RunFrames(2);
    // One from the start and one for each frame, although the component is disabled.
    EXPECT_EQ(counter.count, 3);

    counter.StartRoutine(counter.SwitchOff());
    // Being active again does not revive routines that ended when the object was switched off.
    counter.GetObject().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(counter.count, 3);
}

TEST_F(RoutineTest, AMethodsRoutineEndsWhenItsObjectIsDestroyedWhereverItRuns) {
    auto& counter = Object::Create("Counter").AddComponent<Counter>();
    // Started outside the component, yet it uses the component's members, so it must still end
    // with the object.
    const RoutineHandle run = StartRoutine(counter.Count());
    counter.GetObject().Destroy();
    RunFrames(2);
    EXPECT_FALSE(run.IsRunning());
}

} // namespace
} // namespace quendrix::engine
