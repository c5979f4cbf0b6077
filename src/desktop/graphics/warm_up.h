#pragma once

#include "desktop/graphics/graphics.h"

namespace quendrix::desktop {

/// Draws a scrap with each shader in each way that it is used. A driver finishes a shader only when it
/// first draws with it, and that would otherwise stall a frame in the middle of play.
void WarmUp(Graphics& graphics);

} // namespace quendrix::desktop
