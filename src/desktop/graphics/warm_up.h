#pragma once

#include "desktop/graphics/graphics.h"

namespace quendrix::desktop {

/// Draws a scrap with each shader in each way that it is used at the quality in use, and builds the programs of the
/// ways in which such frames are composed. A driver finishes a shader only when it first draws with it, and that would
/// otherwise stall a frame in the middle of play. Called again once the quality changes.
void WarmUp(Graphics& graphics);

/// Draws a scrap in one of the ways that only a match was seen to meet: a thing wearing a picture whose sides are
/// powers of two, which the driver tells apart from the others, and a canvas in the world. Each way costs a shader
/// of the driver's own, tens of milliseconds when first drawn, so they are drawn one a frame once the menu is up, and
/// not before it. Says whether `step` was one of them.
bool WarmUpForPlay(Graphics& graphics, int step);

} // namespace quendrix::desktop
