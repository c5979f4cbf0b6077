/*
 * Shapes a paragraph once in em and wraps it at any size by adding up per-character advances. The
 * constructor fills _faces, _glyphs and _advances in that order, since each builds on the one
 * before. Wrap asks NextLine for lines, NextLine has Measure try ranges, and Glyphs shapes a line
 * anew only when it is not the whole paragraph.
 */
#include "engine/text/paragraph.h"

#include <algorithm>

namespace quendrix::engine {
namespace {

/// The fonts in use have no heavier cut, so bold thickens the strokes by this many em on each side.
constexpr float kBoldWeight = 0.016F;

} // namespace

Paragraph::Paragraph(std::u32string_view characters, std::span<const Markup> markup, const Font& font)
    : _characters(characters),
      _markup(markup.begin(), markup.end()),
      _faces(font.Choose(characters)),
      _rightToLeft(StartsRightToLeft(characters)),
      _advances(characters.size()) {
    // Runs before Shape, which adds the weight to the advances. The markup needs an entry for each
    // character.
    for (std::size_t i = 0; i < _faces.size(); ++i) {
        _faces[i].weight += _markup[i].bold ? kBoldWeight : 0;
    }
    _glyphs = Shape(0, _characters.size());
    for (const ShapedGlyph& glyph : _glyphs) {
        _advances[glyph.character] += glyph.advance;
    }
}

std::vector<Paragraph::Line> Paragraph::Wrap(const TextSizing& sizing, float width) const {
    if (const Line whole = Measure(0, _characters.size(), sizing); whole.width <= width || _characters.empty()) {
        return {whole};
    }
    if (_breaks.empty()) {
        _breaks = BreakOpportunities(_characters);
    }
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < _characters.size();) {
        lines.push_back(NextLine(begin, sizing, width));
        // Skips the spaces at the break, so only the first line can start with one. When nothing
        // but spaces is left this gives npos, which ends the loop.
        begin = _characters.find_first_not_of(U' ', lines.back().end);
    }
    return lines;
}

std::vector<ShapedGlyph> Paragraph::Glyphs(const Line& line) const {
    // Right-to-left order is decided line by line, so a part of the paragraph is shaped afresh.
    return line.end - line.begin == _characters.size() ? _glyphs : Shape(line.begin, line.end);
}

std::vector<ShapedGlyph> Paragraph::Shape(std::size_t begin, std::size_t end) const {
    std::vector<ShapedGlyph> glyphs = ShapeLine(std::u32string_view(_characters).substr(begin, end - begin),
                                                std::span(_faces).subspan(begin, end - begin), _rightToLeft);
    for (ShapedGlyph& glyph : glyphs) {
        glyph.character += begin;
        // Marks must keep an advance of 0, because NextLine tells them by it.
        if (glyph.advance > 0) {
            glyph.advance += _faces[glyph.character].weight;
        }
    }
    return glyphs;
}

Paragraph::Line Paragraph::Measure(std::size_t begin, std::size_t end, const TextSizing& sizing) const {
    while (end > begin && _characters[end - 1] == U' ') {
        --end;
    }
    // An empty line takes the default size, so that a blank line keeps its height.
    Line line{.begin = begin, .end = end, .size = begin == end ? sizing.Of({}) : 0};
    for (std::size_t i = begin; i < end; ++i) {
        const float size = sizing.Of(_markup[i]);
        line.width += _advances[i] * size;
        line.size = std::max(line.size, size);
    }
    return line;
}

Paragraph::Line Paragraph::NextLine(std::size_t begin, const TextSizing& sizing, float width) const {
    // The last break is the paragraph's length and begin lies before it, so wordEnd can be
    // dereferenced.
    auto wordEnd = std::upper_bound(_breaks.begin(), _breaks.end(), begin);
    Line line = Measure(begin, *wordEnd, sizing);
    if (line.width <= width) {
        while (++wordEnd != _breaks.end()) {
            const Line longer = Measure(begin, *wordEnd, sizing);
            if (longer.width > width) {
                break;
            }
            line = longer;
        }
        return line;
    }

    // The first character is taken however narrow the line is, and a mark is never parted from its letter.
    std::size_t end = begin + 1;
    while (end < line.end && (_advances[end] == 0 || Measure(begin, end + 1, sizing).width <= width)) {
        ++end;
    }
    Line part = Measure(begin, end, sizing);
    // A word of one letter that is too wide is taken whole and does not count as split.
    part.splitsWord = end < line.end;
    return part;
}

} // namespace quendrix::engine
