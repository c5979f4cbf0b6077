#pragma once

#include <vector>

#include "engine/text/font.h"

namespace quendrix::engine {

/// For each pixel of a picture of `size`, in rows from the top, the distance in pixels to the outline of the glyph
/// whose top left corner is put at `corner`: positive outside the glyph, negative inside.
std::vector<float> SignedDistances(const GlyphCoverage& glyph, glm::ivec2 corner, glm::ivec2 size);

} // namespace quendrix::engine
