#pragma once

#include "engine/core/math.h"

namespace quendrix::engine {

/// The portrait part of the window that shows the game. Pointer positions and screen points are in its pixels, from
/// its bottom left corner. With no window it is 540 x 960 at 160 dpi.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();
    static float Dpi();
    /// Called by whatever shows the game, when it opens and when it changes.
    static void SetDisplay(int width, int height, float dpi);

    /// The size at which the scene is drawn before it is stretched over the screen.
    static glm::ivec2 Resolution();
    /// Kept as a share of the screen, at most all of it. The window, the interface and screen points are unaffected.
    static void SetResolution(int width, int height);

    /// 0 (low: no shadows, hard edges), 1 (medium, the default: both) or 2 (high: smoother edges still).
    static int QualityLevel();
    static void SetQualityLevel(int level);

    /// The frame cap, 60 at first. Zero or less lifts it.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    /// Whether a frame waits for the display to refresh; on at first.
    static bool VerticalSync();
    static void SetVerticalSync(bool wait);
};

} // namespace quendrix::engine
