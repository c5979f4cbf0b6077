#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/text/font.h"

namespace quendrix::engine {

/// Lengths are in em.
struct ShapedGlyph {
    unsigned index = 0;
    /// The first of the characters that the glyph stands for.
    std::size_t character = 0;
    float advance = 0;
    Vec2 offset;
};

/// Whether the first letter belongs to a script that is written from right to left.
bool StartsRightToLeft(std::u32string_view paragraph);

/// Joins, kerns and orders one line. The glyphs come from left to right, whichever way the text reads.
std::vector<ShapedGlyph> ShapeLine(std::u32string_view line, std::span<const Font::Choice> faces, bool rightToLeft);

/// The positions before which a new line may start, ascending; the last is the paragraph's length. Knows the
/// scripts that are written without spaces.
std::vector<std::size_t> BreakOpportunities(std::u32string_view paragraph);

} // namespace quendrix::engine
