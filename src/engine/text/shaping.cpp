/*
 * Shapes lines with raqm and asks ICU for the direction of letters and the places to break. The
 * functions share no state and count positions from the start of the text they are given, so a
 * caller that passes part of a paragraph must shift the results. A failed layout or break iterator
 * throws std::runtime_error.
 */
#include "engine/text/shaping.h"

#include <memory>
#include <stdexcept>

#include <raqm.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace quendrix::engine {

bool StartsRightToLeft(std::u32string_view paragraph) {
    for (const char32_t character : paragraph) {
        switch (u_charDirection(static_cast<UChar32>(character))) {
            case U_LEFT_TO_RIGHT: return false;
            case U_RIGHT_TO_LEFT:
            case U_RIGHT_TO_LEFT_ARABIC: return true;
            // Digits, spaces and punctuation have no strong direction, so the search goes on: "1,
            // " before an Arabic letter still gives true.
            default: break;
        }
    }
    return false;
}

std::vector<ShapedGlyph> ShapeLine(std::u32string_view line, std::span<const Font::Choice> faces, bool rightToLeft) {
    if (line.empty()) {
        return {};
    }
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    const std::vector<std::uint32_t> codePoints(line.begin(), line.end());
    raqm_set_text(shaper.get(), codePoints.data(), codePoints.size());
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The face can change from one character to the next, so each gets a range of its own;
        // faces needs an entry for each.
        raqm_set_freetype_face_range(shaper.get(), faces[i].face->Handle(), i, 1);
    }
    if (!raqm_layout(shaper.get())) {
        throw std::runtime_error("Cannot shape a line of text");
    }

    // Positions come in 64ths of a pixel for a face set to kPixelsPerEm: half that many pixels
    // becomes 0.5 em.
    constexpr float kEmPerUnit = 1.0F / (64 * Face::kPixelsPerEm);
    std::size_t count = 0;
    const raqm_glyph_t* first = raqm_get_glyphs(shaper.get(), &count);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (const raqm_glyph_t& glyph : std::span(first, count)) {
        glyphs.push_back({.index = glyph.index,
                          .character = glyph.cluster,
                          .advance = static_cast<float>(glyph.x_advance) * kEmPerUnit,
                          .offset = Vec2(glyph.x_offset, glyph.y_offset) * kEmPerUnit});
    }
    return glyphs;
}

std::vector<std::size_t> BreakOpportunities(std::u32string_view paragraph) {
    icu::UnicodeString utf16;
    for (const char32_t character : paragraph) {
        utf16.append(static_cast<UChar32>(character));
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBreakIteratorPointer breaks(ubrk_open(UBRK_LINE, "", utf16.getBuffer(), utf16.length(), &status));
    if (U_FAILURE(status)) {
        throw std::runtime_error("Cannot load the rules for breaking lines");
    }

    std::vector<std::size_t> positions;
    std::size_t position = 0;
    for (int from = 0, to = ubrk_next(breaks.getAlias()); to != UBRK_DONE;
         from = to, to = ubrk_next(breaks.getAlias())) {
        // ICU counts UTF-16 units, and a character above U+FFFF takes two. For U+1F600, a space
        // and "b" it stops at 3 and 4, which become 2 and 3.
        position += static_cast<std::size_t>(utf16.countChar32(from, to - from));
        positions.push_back(position);
    }
    return positions;
}

} // namespace quendrix::engine
