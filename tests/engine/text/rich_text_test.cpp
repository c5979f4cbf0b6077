/*
 * Parses short marked-up strings and checks the visible characters along with the markup, which is
 * held per character under the same index. Links are kept apart, and a character's markup refers
 * to its link by key. Input that isn't a valid tag has to survive as text.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

namespace quendrix::engine {
namespace {

TEST(RichText, TagsNestAndMayBeClosedInAnyOrder) {
    const RichText text = RichText::Parse("<b><color=#00FF00>a<color=#FF0000>é</color></b>c</color><size=25>d</size>e");

    ASSERT_EQ(text.characters, U"aécde");
    EXPECT_TRUE(text.markup[1].bold);
    // The inner colour wins for é; once it closes, c is back to the outer green, although </b>
    // came in between.
    EXPECT_EQ(text.markup[1].color, (Color{1, 0, 0}));
    EXPECT_FALSE(text.markup[2].bold);
    EXPECT_EQ(text.markup[2].color, (Color{0, 1, 0}));
    EXPECT_EQ(text.markup[3].size, 25);
    EXPECT_FALSE(text.markup[4].size || text.markup[4].color);
}

TEST(RichText, ALinkKeepsItsWholeAddress) {
    const RichText text = RichText::Parse(R"(<u><link="https://example.org/p?a=1">x</link></u>.)");

    ASSERT_EQ(text.characters, U"x.");
    EXPECT_EQ(text.links.at(text.markup[0].link.value()), "https://example.org/p?a=1");
    EXPECT_TRUE(text.markup[0].underline);
    EXPECT_FALSE(text.markup[1].link || text.markup[1].underline);
}

TEST(RichText, WhatIsNoTagIsText) {
    // A closing tag with nothing to close stays visible, as do sizes and colours with unusable
    // values. The invalid byte becomes U+FFFD and the carriage return goes.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"1 < 2 > 0", U"1 < 2 > 0"},     {"<<b>3", U"<3"},           {"<i>x</b><", U"<i>x<"},
        {"<size=-4>", U"<size=-4>"},     {"<size=>", U"<size=>"},    {"<size=inf>", U"<size=inf>"},
        {"<color=#12>", U"<color=#12>"}, {"a\xFF\r\n", U"a\uFFFD\n"}};
    for (const auto& [source, shown] : cases) {
        EXPECT_EQ(RichText::Parse(source).characters, shown) << source;
    }
    EXPECT_EQ(RichText::Plain("<size=900>x").characters, U"<size=900>x");
}

} // namespace
} // namespace quendrix::engine
