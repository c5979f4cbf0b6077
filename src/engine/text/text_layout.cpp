/*
 * Splits text into paragraphs at line feeds, stacks their wrapped lines into a block and places
 * the block in a box whose y axis points up. Stack does the measuring for one share of the full
 * size; the preferred sizes call it at 1, and LargestThatFits calls it repeatedly to find the
 * share for Place. PlaceRow then turns the rows into glyphs, underlines and link areas.
 */
#include "engine/text/text_layout.h"

#include <limits>

namespace quendrix::engine {
namespace {

// Lines are the same height in every face, with capitals in their middle: fallbacks do not push lines apart, and a
// centred caption sits in the centre of its button. All in em.
constexpr float kAscent = 0.95F;
constexpr float kDescent = 0.25F;
constexpr float kUnderlineTop = -0.1F;
constexpr float kUnderlineBottom = -0.17F;

/// A box that layout sized to the text may come back a rounding error smaller.
constexpr float kSlack = 0.05F;
// Each step halves the gap between a share that fits and one that does not, so 7 leave 1/128 of
// it: under 0.004 for a least share of 0.5.
constexpr int kFittingSteps = 7;

void AddUnderline(std::vector<PlacedUnderline>& underlines, const PlacedUnderline& piece) {
    if (!underlines.empty()) {
        PlacedUnderline& last = underlines.back();
        // Exact comparison works because PlaceRow starts each piece at the very x where the last
        // one ended. Another size changes the y, so it starts a new underline.
        if (Vec2(last.area.max.x, last.area.min.y) == piece.area.min && last.color == piece.color) {
            last.area.max = piece.area.max;
            return;
        }
    }
    underlines.push_back(piece);
}

} // namespace

TextLayout::TextLayout(const RichText& text, const Font& font) : _links(text.links) {
    const std::u32string_view characters = text.characters;
    // Begin may equal the length, so "a" and a line feed give "a" and an empty paragraph, a blank
    // last line. Empty text gives no paragraph.
    for (std::size_t begin = 0; begin <= characters.size() && !characters.empty();) {
        const std::size_t length = std::min(characters.find(U'\n', begin), characters.size()) - begin;
        _paragraphs.emplace_back(characters.substr(begin, length), std::span(text.markup).subspan(begin, length), font);
        begin += length + 1;
    }
}

float TextLayout::PreferredWidth(const TextFrame& frame) const {
    TextFrame unwrapped = frame;
    unwrapped.wrap = false;
    return Stack(unwrapped, 1).extent.x;
}

float TextLayout::PreferredHeight(const TextFrame& frame) const {
    return Stack(frame, 1).extent.y;
}

PlacedText TextLayout::Place(const TextFrame& frame) const {
    const Block block = LargestThatFits(frame);
    PlacedText placed{.size = block.sizing.Of({}), .overflows = !block.fits};
    // Height 100, text 40 and alignment 0.5 put the top 30 below the box's top. Text taller than
    // the box makes the difference negative and sticks out at both ends when centred.
    const float top = frame.box.max.y - (frame.box.Height() - block.extent.y) * (1 - frame.alignment.y);
    for (const Row& row : block.rows) {
        const float left = frame.box.min.x + (frame.box.Width() - row.line.width) * frame.alignment.x;
        PlaceRow(row, block.sizing, {left, top - row.baseline}, placed);
    }
    return placed;
}

TextLayout::Block TextLayout::Stack(const TextFrame& frame, float share) const {
    const Vec2 room = glm::max(frame.box.Size(), 0.0F) + kSlack;
    const float wrapWidth = frame.wrap ? room.x : std::numeric_limits<float>::infinity();
    Block block{.sizing = {frame.sizing.fontSize, frame.sizing.scale * share}};
    for (const Paragraph& paragraph : _paragraphs) {
        for (const Paragraph::Line& line : paragraph.Wrap(block.sizing, wrapWidth)) {
            // Spacing goes above each row but the first. Two rows of size 10 at spacing 1.5 have
            // baselines at 9.5 and 12 + (0.6 + 0.95) * 10 = 27.5.
            const float leading = block.rows.empty() ? 0 : (frame.lineSpacing - 1) * (kAscent + kDescent);
            const float baseline = block.extent.y + (leading + kAscent) * line.size;
            block.rows.push_back({&paragraph, line, baseline});
            block.extent = {std::max(block.extent.x, line.width), baseline + kDescent * line.size};
            block.fits = block.fits && !line.splitsWord;
        }
    }
    block.fits = block.fits && block.extent.x <= room.x && block.extent.y <= room.y;
    return block;
}

TextLayout::Block TextLayout::LargestThatFits(const TextFrame& frame) const {
    Block best = Stack(frame, 1);
    if (best.fits || frame.leastShare >= 1) {
        return best;
    }
    float fitting = frame.leastShare;
    float tooLarge = 1;
    best = Stack(frame, fitting);
    // Skipped when even the least share does not fit; best then stays at that share, with fits
    // false.
    for (int step = 0; step < kFittingSteps && best.fits; ++step) {
        const float share = (fitting + tooLarge) / 2;
        if (Block block = Stack(frame, share); block.fits) {
            best = std::move(block);
            fitting = share;
        } else {
            tooLarge = share;
        }
    }
    return best;
}

void TextLayout::PlaceRow(const Row& row, const TextSizing& sizing, Vec2 pen, PlacedText& placed) const {
    for (const ShapedGlyph& glyph : row.paragraph->Glyphs(row.line)) {
        const Markup& markup = row.paragraph->MarkupAt(glyph.character);
        const float size = sizing.Of(markup);
        const float nextX = pen.x + glyph.advance * size;
        const auto band = [&](float bottom, float top) {
            return Rect{{pen.x, pen.y + bottom * size}, {nextX, pen.y + top * size}};
        };
        placed.glyphs.push_back(
            {row.paragraph->FaceAt(glyph.character), glyph.index, pen + glyph.offset * size, size, markup.color});
        if (markup.underline) {
            AddUnderline(placed.underlines, {band(kUnderlineBottom, kUnderlineTop), size, markup.color});
        }
        // Link areas are not merged: each glyph adds one, from descent to ascent at its own size.
        if (markup.link) {
            placed.links.push_back({band(-kDescent, kAscent), _links[*markup.link]});
        }
        pen.x = nextX;
    }
}

} // namespace quendrix::engine
