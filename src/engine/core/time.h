#pragma once

#include <cstdint>

namespace quendrix::engine {

/// The frame's time, in seconds. Game time follows the time scale; real time does not.
class Time {
public:
    static constexpr float kFixedStep = 0.02F;
    /// A longer frame counts as this long in game time, so a stall does not fast-forward play.
    static constexpr float kMaxFrameTime = 0.1F;

    /// Game time since the last frame; inside a physics step, the step's length.
    static float DeltaTime();
    /// Real time since the last frame, uncapped and including time spent paused.
    static float UnscaledDeltaTime();
    /// Game time since start-up, as of this frame or physics step.
    static double Now();
    /// Real time since start-up, as of this frame.
    static double UnscaledNow();
    /// Real time since start-up, read from the clock at this moment.
    static double RealtimeSinceStartup();
    /// 0 before the first frame.
    static std::int64_t FrameCount();
    /// How far this frame is past the last physics step, as a fraction of a step.
    static float StepFraction();

    static float TimeScale();
    /// Takes effect from the next frame.
    static void SetTimeScale(float scale);
    /// The rate at which the window asks for frames; 0 or less means uncapped.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

private:
    friend class Application;

    static void Start();
    static void BeginFrame();
    /// Enters the frame's next physics step, or leaves the last one and returns false.
    static bool NextStep();
};

} // namespace quendrix::engine
