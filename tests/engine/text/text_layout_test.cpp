/*
 * Lays out text with real fonts at size 100 and checks wrapping, reading order, shaping, shrinking
 * and alignment. Source text is parsed first; the helpers then either wrap a paragraph to a width
 * or build a layout to be placed in a frame. Line ends and glyph positions count parsed
 * characters, not source bytes, so tags take up no positions.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quendrix::engine {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public testing::Test {
protected:
    static constexpr float kSize = 100;

    std::vector<std::u32string> Lines(std::string_view source, float width) {
        const RichText text = RichText::Parse(source);
        std::vector<std::u32string> lines;
        for (const Paragraph::Line& line : Paragraph(text.characters, text.markup, _font).Wrap({kSize}, width)) {
            lines.push_back(text.characters.substr(line.begin, line.end - line.begin));
        }
        return lines;
    }

    /// For each line, the positions of its characters from left to right.
    std::vector<std::vector<std::size_t>> VisualOrder(std::string_view source, float width) {
        const RichText text = RichText::Parse(source);
        const Paragraph paragraph(text.characters, text.markup, _font);
        std::vector<std::vector<std::size_t>> lines;
        for (const Paragraph::Line& line : paragraph.Wrap({kSize}, width)) {
            std::ranges::transform(paragraph.Glyphs(line), std::back_inserter(lines.emplace_back()),
                                   &ShapedGlyph::character);
        }
        return lines;
    }

    TextLayout Layout(std::string_view source) { return {RichText::Parse(source), _font}; }

    // The share sets the smallest size allowed: 0.3 lets 100 shrink to 30, while the default 1
    // forbids shrinking.
    static TextFrame Frame(Vec2 size, float leastShare = 1) {
        return {.box = {{0, 0}, size}, .sizing = {kSize}, .leastShare = leastShare};
    }

private:
    // Must stay above the font, which is built from it; members are initialised in order of
    // declaration.
    FaceLibrary _library;
    Font _font{_library, {{"Dosis:style=ExtraBold"}, {"DejaVu Sans:bold"}, {"WenQuanYi Micro Hei"}}};
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndBetweenJapaneseCharactersButNotBeforeAFullStop) {
    EXPECT_THAT(Lines("one two   three", 400), ElementsAre(U"one two", U"three"));
    // Four characters of 100 would fit in 410, but then the full stop would open the second line,
    // so 始 moves down with it.
    EXPECT_THAT(Lines("試合開始。勝利", 410), ElementsAre(U"試合開", U"始。勝利"));
    // Even with no width a line takes one character, otherwise wrapping couldn't advance.
    EXPECT_THAT(Lines("ab", 0), ElementsAre(U"a", U"b"));
    // Spaces at a break belong to neither line, which leaves the first one empty here.
    EXPECT_THAT(Lines("  a", 0), ElementsAre(U"", U"a"));
}

TEST_F(TextLayoutTest, OrdersRightToLeftTextLineByLineAndKeepsNumbersReadable) {
    // Positions 4 and 5 are the digits, which keep their own order at the left end while the
    // letters run from right to left.
    EXPECT_THAT(VisualOrder("هدف 12", 1000), ElementsAre(ElementsAre(4, 5, 3, 2, 1, 0)));
    // Lines are broken before they are reordered, so the first word stays on the first line. The
    // space at position 3 is dropped.
    EXPECT_THAT(VisualOrder("هدف فوز", 250), ElementsAre(ElementsAre(2, 1, 0), ElementsAre(6, 5, 4)));
}

TEST_F(TextLayoutTest, ArabicLettersJoinEvenAcrossATag) {
    const unsigned alone = Layout("ب").Place(Frame({900, 200})).glyphs.at(0).index;
    const PlacedText word = Layout("ب<color=#FF0000>ب</color>ب").Place(Frame({900, 200}));

    std::set<unsigned> forms{alone};
    for (const PlacedGlyph& glyph : word.glyphs) {
        forms.insert(glyph.index);
    }
    // The letter alone, at the start, in the middle and at the end gives four different glyphs.
    // Shaping each coloured run by itself would give fewer.
    EXPECT_EQ(forms.size(), 4U);
}

TEST_F(TextLayoutTest, ShrinksJustEnoughAndRatherThanCutAWord) {
    const TextLayout word = Layout("Weltmeisterschaft");
    const float width = word.PreferredWidth(Frame({}));

    const PlacedText halved = word.Place(Frame({width / 2, 1000}, 0.3F));
    // Half the width needs about half the size, which is above the floor of 30.
    EXPECT_NEAR(halved.size, kSize / 2, 1);
    EXPECT_FALSE(halved.overflows);
    // Equal heights show that the word stayed on one line, though the box had room for more.
    EXPECT_EQ(halved.glyphs.front().pen.y, halved.glyphs.back().pen.y);

    const PlacedText tooNarrow = word.Place(Frame({width / 4, 1000}, 0.3F));
    // A quarter of the width would need size 25, so the size stops at 30 and the text sticks out.
    EXPECT_FLOAT_EQ(tooNarrow.size, 30);
    EXPECT_TRUE(tooNarrow.overflows);
}

TEST_F(TextLayoutTest, FitsABoxOfItsPreferredSizeAtFullSize) {
    const TextLayout text = Layout("Get <size=150>500</size> coins\n\nnow");
    const float width = text.PreferredWidth(Frame({}));
    const float height = text.PreferredHeight(Frame({width, 0}));

    // A line is 1.2 times its largest size high: 150 for the first, 100 for the blank one and 100
    // for the last, 420 in total.
    EXPECT_FLOAT_EQ(height, 1.2F * (150 + 100 + 100));
    // Exact equality: a box measured by the layout itself must not cause shrinking through
    // rounding.
    EXPECT_EQ(text.Place(Frame({width, height}, 0.3F)).size, kSize);
    EXPECT_TRUE(text.Place(Frame({width, height - 1})).overflows);
    EXPECT_GT(text.PreferredHeight(Frame({width - 1, 0})), height);
    EXPECT_EQ(Layout("").PreferredHeight(Frame({})), 0);
}

TEST_F(TextLayoutTest, KeepsToItsCornerAndUnderlinesInOneStroke) {
    const TextLayout text = Layout("<u>one two</u>");
    TextFrame frame = Frame({1000, 500});
    frame.alignment = {1, 0};

    const PlacedText placed = text.Place(frame);
    ASSERT_EQ(placed.underlines.size(), 1U);
    // The stroke runs through the space and ends at the right edge, as alignment 1 asks; alignment
    // 0 puts the line at y = 0, with its baseline at 25.
    EXPECT_NEAR(placed.underlines[0].area.max.x, 1000, 0.01);
    EXPECT_NEAR(placed.underlines[0].area.Width(), text.PreferredWidth(frame), 0.01);
    EXPECT_NEAR(placed.glyphs[0].pen.y, 25, 0.01);
}

} // namespace
} // namespace quendrix::engine
