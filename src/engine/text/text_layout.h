#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/paragraph.h"

namespace quendrix::engine {

/// Where and how large text is set.
struct TextFrame {
    Rect box;
    /// The point of the box that the text keeps to: (0, 0) is bottom left, (1, 1) top right.
    Vec2 alignment{0.5F, 0.5F};
    TextSizing sizing;
    /// The least share of its size that the text may shrink to in order to fit.
    float leastShare = 1;
    float lineSpacing = 1;
    bool wrap = true;
};

struct PlacedGlyph {
    Font::Choice face;
    unsigned index = 0;
    /// On the baseline.
    Vec2 pen;
    float size = 0;
    std::optional<Color> color;
};

struct PlacedUnderline {
    Rect area;
    float size = 0;
    std::optional<Color> color;
};

struct PlacedLink {
    Rect area;
    std::string id;
};

/// Text as set in a frame, in the units of its box.
struct PlacedText {
    std::vector<PlacedGlyph> glyphs;
    std::vector<PlacedUnderline> underlines;
    std::vector<PlacedLink> links;
    /// What the font size came to after shrinking.
    float size = 0;
    /// Even at its least size, the text leaves the box or had a word cut in two.
    bool overflows = false;
};

/// Shapes a text once, then measures and sets it in any frame.
class TextLayout {
public:
    TextLayout(const RichText& text, const Font& font);

    /// The width that the text takes at full size without wrapping.
    float PreferredWidth(const TextFrame& frame) const;
    /// The height that the text takes at full size in the frame's width.
    float PreferredHeight(const TextFrame& frame) const;
    /// Sets the text as large as fits. It shrinks rather than cut a word in two.
    PlacedText Place(const TextFrame& frame) const;

private:
    struct Row {
        const Paragraph* paragraph = nullptr;
        Paragraph::Line line;
        /// Measured down from the top of the block.
        float baseline = 0;
    };

    struct Block {
        std::vector<Row> rows;
        TextSizing sizing;
        Vec2 extent;
        bool fits = true;
    };

    Block Stack(const TextFrame& frame, float share) const;
    Block LargestThatFits(const TextFrame& frame) const;
    void PlaceRow(const Row& row, const TextSizing& sizing, Vec2 pen, PlacedText& placed) const;

    std::vector<Paragraph> _paragraphs;
    std::vector<std::string> _links;
};

} // namespace quendrix::engine
