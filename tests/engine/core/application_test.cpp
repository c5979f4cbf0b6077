/*
 * Checks the application's main loop and the services around it: phase order, time during pauses,
 * quitting, restarting, per-application state and the random source. Most tests subscribe
 * callbacks that append to a string, then compare the whole string, so both the order and the
 * number of calls are covered.
 */
#include <future>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace quendrix::engine {
namespace {

using ApplicationTest = support::EngineTest;

TEST_F(ApplicationTest, AFrameRunsItsPhysicsStepsAndThenEachPhaseOnce) {
    std::string order;
    for (int phase = 0; phase <= static_cast<int>(Phase::Output); ++phase) {
        Application::On(static_cast<Phase>(phase)).Subscribe(this, [&order, phase] { order += char('a' + phase); });
    }
    RunFrames(1, 0.05);
    // The letters b to e are the physics phases and come twice. The frame of 0.05 seconds holds
    // two steps of 0.02 and half of another, which is the fraction checked next.
    EXPECT_EQ(order, "abcdebcdefghijklmnopq");
    EXPECT_NEAR(Time::StepFraction(), 0.5, 1e-4);
}

TEST_F(ApplicationTest, APauseCountsInRealTimeButIsCappedInGameTime) {
    App().SetPaused(true);
    RunFor(5);
    EXPECT_EQ(Time::FrameCount(), 0);

    App().SetPaused(false);
    RunFrames(1, 1);
    // The five paused seconds and the frame's own second arrive together as real time, while game
    // time gets no more than its maximum.
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 6, 1e-3);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::kMaxFrameTime);
}

TEST_F(ApplicationTest, QuittingLosesFocusAndPausesFirstAndSavesAfterEach) {
    std::string order;
    Application::Suspending().Subscribe(this, [&] { order += "save "; });
    Application::On(Phase::Commit).Subscribe(this, [&] { order += "commit "; });
    Application::FocusChanged().Subscribe(this, [&] { order += "focus "; });
    Application::PauseChanged().Subscribe(this, [&] { order += "pause "; });
    Application::Quitting().Subscribe(this, [&] { order += "quit "; });
    App().Quit();
    // The second call must add nothing to the order.
    App().Quit();
    EXPECT_EQ(order, "focus save commit pause save commit quit save commit ");
}

// The letter makes each instance a type of its own, so State keeps a separate object for each.
// `deaths` must be set before destruction, as the destructor writes through it.
template <char Name>
struct Mortal {
    ~Mortal() { *deaths += Name; }
    std::string* deaths = nullptr;
};

TEST_F(ApplicationTest, ARestartDestroysStateInReverseAndReplaysTheSeed) {
    std::string deaths;
    State<Mortal<'a'>>().deaths = &deaths;
    State<Mortal<'b'>>().deaths = &deaths;
    const std::uint64_t first = Random().NextBits();
    Restart();
    // Last made, first destroyed, so a state may rely on those made before it.
    EXPECT_EQ(deaths, "ba");
    EXPECT_EQ(Random().NextBits(), first);
}

template <int Kind>
struct Plain {
    int value = 0;
};

TEST_F(ApplicationTest, ItsStateIsReachedFromItsOwnThreadAlone) {
    State<Plain<1>>();
    // A state that exists already, and one made on first use: another thread must reach neither.
    for (const auto& reach : std::vector<std::function<void()>>{[] { State<Plain<1>>(); }, [] { State<Plain<2>>(); }}) {
        // The async policy forces a second thread; a deferred call would run on this one. get()
        // rethrows here what was thrown there.
        EXPECT_THROW(std::async(std::launch::async, reach).get(), std::logic_error);
    }
    // The refused attempt must not have spoiled the state for its own thread.
    EXPECT_NO_THROW(State<Plain<2>>());
}

TEST(RandomSourceTest, AWholeRangeIncludesItsStartAndNotItsEnd) {
    RandomSource source(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(source.Range(-1, 2));
    }
    EXPECT_THAT(seen, ::testing::ElementsAre(-1, 0, 1));
    // An empty range gives its start.
    EXPECT_EQ(source.Range(3, 3), 3);
}

} // namespace
} // namespace quendrix::engine
