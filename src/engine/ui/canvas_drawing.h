#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace quendrix::engine {

/// Appends a list for each shown canvas that has something to draw, back to front.
void DrawCanvases(std::vector<DrawList>& lists);

} // namespace quendrix::engine
