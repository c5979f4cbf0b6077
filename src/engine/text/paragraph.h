#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/text/rich_text.h"
#include "engine/text/shaping.h"

namespace quendrix::engine {

/// Turns a character's markup into its size.
struct TextSizing {
    float fontSize = 0;
    /// Multiplies the font size and the sizes that tags name alike.
    float scale = 1;

    float Of(const Markup& markup) const { return markup.size.value_or(fontSize) * scale; }
};

/// The shaped text between two line feeds, ready to be wrapped at any size and width.
class Paragraph {
public:
    /// The characters begin..end, without the spaces at which the line was broken.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        /// The size of its largest character.
        float size = 0;
        /// The line ends inside a word that was too long for a line of its own.
        bool splitsWord = false;
    };

    Paragraph(std::u32string_view characters, std::span<const Markup> markup, const Font& font);

    /// Always at least one line.
    std::vector<Line> Wrap(const TextSizing& sizing, float width) const;
    /// The line's glyphs from left to right; their character positions count from the paragraph's start.
    std::vector<ShapedGlyph> Glyphs(const Line& line) const;

    const Markup& MarkupAt(std::size_t character) const { return _markup[character]; }
    const Font::Choice& FaceAt(std::size_t character) const { return _faces[character]; }

private:
    std::vector<ShapedGlyph> Shape(std::size_t begin, std::size_t end) const;
    Line Measure(std::size_t begin, std::size_t end, const TextSizing& sizing) const;
    Line NextLine(std::size_t begin, const TextSizing& sizing, float width) const;

    std::u32string _characters;
    std::vector<Markup> _markup;
    std::vector<Font::Choice> _faces;
    bool _rightToLeft;
    std::vector<ShapedGlyph> _glyphs;
    /// In em for each character; 0 for marks and for the later letters of a ligature.
    std::vector<float> _advances;
    /// Found when the paragraph first needs more than one line, which most never do.
    mutable std::vector<std::size_t> _breaks;
};

} // namespace quendrix::engine
