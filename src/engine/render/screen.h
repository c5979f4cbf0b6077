#pragma once

#include "engine/core/math.h"

namespace quendrix::engine {

/// The portrait part of the window that shows the game. Pointer positions and screen points are in its pixels, from
/// its bottom left corner. With no window it is 540 x 960 at 160 dpi.
class Screen {
public:
    /// No shadows and hard edges.
    static constexpr int kLowQuality = 0;
    /// Shadows and smooth edges; the default.
    static constexpr int kMediumQuality = 1;
    /// The smoothest edges, even where they are costly.
    static constexpr int kHighQuality = 2;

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

    static int QualityLevel();
    static void SetQualityLevel(int level);
    /// Whether the quality in use draws shadows.
    static bool DrawsShadows() { return QualityLevel() > kLowQuality; }

    /// Whether a frame waits for the display to refresh; on at first. See also `Time::TargetFrameRate`.
    static bool VerticalSync();
    static void SetVerticalSync(bool wait);
};

} // namespace quendrix::engine
