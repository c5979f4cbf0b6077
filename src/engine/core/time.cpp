/*
 * Keeps real time and game time in one Times per application. BeginFrame advances both and counts
 * the frame; NextStep then moves lastStep towards game time in fixed steps until it returns false.
 * While a step is open, inStep makes Now and DeltaTime answer for the step instead of the frame.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/state.h"

namespace quendrix::engine {
namespace {

constexpr double kStep = Time::kFixedStep;

struct Times {
    std::chrono::nanoseconds startup = Service<Clock>().Elapsed();
    double now = 0;
    double unscaledNow = 0;
    double lastStep = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    bool inStep = false;
    int targetFrameRate = 60;
};

Times& Current() {
    return State<Times>();
}

} // namespace

float Time::DeltaTime() {
    const Times& times = Current();
    return times.inStep ? kFixedStep : times.delta;
}

float Time::UnscaledDeltaTime() {
    return Current().unscaledDelta;
}

double Time::Now() {
    const Times& times = Current();
    return times.inStep ? times.lastStep : times.now;
}

double Time::UnscaledNow() {
    return Current().unscaledNow;
}

double Time::RealtimeSinceStartup() {
    return std::chrono::duration<double>(Service<Clock>().Elapsed() - Current().startup).count();
}

std::int64_t Time::FrameCount() {
    return Current().frame;
}

float Time::StepFraction() {
    const Times& times = Current();
    // With now at 0.05 and lastStep at 0.04 this gives about 0.5. The cap matters before the
    // frame's steps have caught up.
    return static_cast<float>(std::min((times.now - times.lastStep) / kStep, 1.0));
}

float Time::TimeScale() {
    return Current().scale;
}

void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, which stops game time; so does NaN, because the comparison
    // inside max is then false.
    Current().scale = std::max(0.0F, scale);
}

int Time::TargetFrameRate() {
    return Current().targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    Current().targetFrameRate = framesPerSecond;
}

void Time::Start() {
    // Creating Times reads the clock for startup, so this call sets the zero of real time and
    // needs the Clock to be provided already.
    Current();
}

void Time::BeginFrame() {
    Times& times = Current();
    const double real = RealtimeSinceStartup();
    const double elapsed = real - std::exchange(times.unscaledNow, real);
    // The cap comes before the scale: a stall of 0.5 s at scale 2 adds 0.2 s of game time, while
    // unscaledDelta still reports 0.5.
    const double scaled = std::min<double>(elapsed, kMaxFrameTime) * times.scale;
    times.now += scaled;
    times.delta = static_cast<float>(scaled);
    times.unscaledDelta = static_cast<float>(elapsed);
    ++times.frame;
}

bool Time::NextStep() {
    Times& times = Current();
    // With now at 0.05 and lastStep at 0, two steps reach 0.04 and the third call returns false;
    // the remaining 0.01 carries over to the next frame.
    times.inStep = times.lastStep + kStep <= times.now;
    if (times.inStep) {
        times.lastStep += kStep;
    }
    return times.inStep;
}

} // namespace quendrix::engine
