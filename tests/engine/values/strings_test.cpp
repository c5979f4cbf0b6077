/*
 * Covers the text helpers: splitting and trimming, UTF-8, culture data, Base64, percent escapes
 * and the ordered map. The tests are independent of each other and share no state. Many pair a
 * normal result with malformed input, because some functions repair such input, some pass it
 * through and some refuse it.
 */
#include "engine/values/strings.h"

#include <string_view>
#include <tuple>

#include <gmock/gmock.h>

#include "engine/values/culture.h"
#include "engine/values/encoding.h"
#include "engine/values/ordered_map.h"

namespace quendrix::engine {
namespace {

using testing::ElementsAre;

TEST(Strings, WorkOnCharactersNotBytes) {
    // Empty fields are kept, including the one after the last separator.
    EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    // The ideographic space and the no-break space count as blanks too.
    EXPECT_EQ(Trim("\u3000 a b\u00A0\n"), "a b");
    EXPECT_EQ(Trim("  "), "");
    // Inserted text is not searched again, otherwise this replacement would never end.
    EXPECT_EQ(ReplaceAll("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(Utf8Length("é日😀"), 3U);
    EXPECT_EQ(Utf8Prefix("é日😀", 2), "é日");
    // The stray byte FF gives one replacement character, and the cut-off sequence E6 97 gives one
    // for both of its bytes.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("😀\xFF\xE6\x97")), "😀\uFFFD\uFFFD");
}

TEST(Culture, CasesAndNamesByLanguage) {
    // Turkish pairs dotted i with İ and dotless ı with I; the invariant culture below must not do
    // so.
    EXPECT_EQ(Culture("tr-TR").ToUpper("iı"), "İI");
    EXPECT_EQ(Culture::Invariant().ToLower("INTER"), "inter");
    EXPECT_EQ(Culture("pt-BR").EnglishName(), "Portuguese (Brazil)");
    EXPECT_EQ(Culture("pt-BR").EnglishLanguageName(), "Portuguese");
    EXPECT_TRUE(Culture("ar").IsRightToLeft());
    EXPECT_FALSE(Culture("ja-JP").IsRightToLeft());
}

TEST(Culture, SeparatorsAreThoseOfTheLatinDigitsInheritedFromTheParentLocale) {
    // es-MX and pt-PT take theirs from a parent that the locale data names, de-CH and de-AT override one of two,
    // and a name that the data does not know falls back to the root.
    const std::tuple<const char*, std::string_view, std::string_view> cases[] = {
        {"en-US", ".", ","}, {"es-ES", ",", "."},      {"pt-BR", ",", "."},      {"de-DE", ",", "."},
        {"tr-TR", ",", "."}, {"ja-JP", ".", ","},      {"ar", ".", ","},         {"fr-FR", ",", "\u202F"},
        {"es-MX", ".", ","}, {"pt-PT", ",", "\u00A0"}, {"de-CH", ".", "\u2019"}, {"de-AT", ",", "\u00A0"},
        {"fa-IR", ".", ","}, {"xx-YY", ".", ","},      {"", ".", ","},
    };
    for (const auto& [name, decimal, group] : cases) {
        const Culture culture(name);
        EXPECT_EQ(culture.DecimalSeparator(), decimal) << name;
        EXPECT_EQ(culture.GroupSeparator(), group) << name;
    }
}

TEST(Encoding, Base64MatchesTheStandardAndRefusesTheRest) {
    // The last entry needs its explicit length because it ends in a zero byte; its bits yield both
    // + and /.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {std::string("\xFB\xFF\0", 3), "+/8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes);
    }
    // In turn: missing padding, too few data characters for a byte, data after padding, and a
    // character outside the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg=a", "Zm9*"}) {
        EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
    }
}

TEST(Encoding, PercentEscapes) {
    EXPECT_EQ(PercentEncode("a+b &é~"), "a%2Bb%20%26%C3%A9~");
    // A plus sign decodes to a space, while the malformed %zz and the cut-off %4 stay as they are.
    EXPECT_EQ(PercentDecode("a%2bb+%C3%A9%zz%4"), "a+b é%zz%4");
}

TEST(OrderedMap, AReplacedKeyKeepsItsPlaceAndAReaddedOneGoesLast) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    map.Set("c", 4);
    // TryAdd leaves the existing 3 in place, as the values below confirm.
    EXPECT_FALSE(map.TryAdd("b", 5));
    EXPECT_TRUE(map.Remove("a"));
    EXPECT_THROW(map.At("a"), std::out_of_range);
    map["a"] = 6;
    EXPECT_THAT(map.Keys(), ElementsAre("c", "b", "a"));
    EXPECT_THAT(map.Values(), ElementsAre(4, 3, 6));
}

} // namespace
} // namespace quendrix::engine
