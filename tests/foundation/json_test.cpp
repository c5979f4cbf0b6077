/*
 * Pins the lenient JSON reader and the helpers that wrap bare arrays. The reader is checked by
 * writing its result back as text, which shows both the repaired structure and the number types.
 * Some faults turn into null or zero, while others throw, and the first two tests mark that
 * border. A further test holds the lenient and the strict reader to the same limit on the number
 * of values.
 */
#include "foundation/json/json.h"

#include "foundation/json/json_helper.h"
#include "support/engine_test.h"

namespace quendrix::foundation {
namespace {

TEST(JsonReaderTest, ReadsLeniently) {
    // Commas may be missing or repeated, and text after the value is ignored. A repeated key takes
    // the later value in its first place. A point decides the number type: 1.5e3 becomes 1500.0,
    // while 100e-2 becomes the integer 1 and 15e-1, not whole, becomes 0. Malformed numbers read
    // as 0, or 0.0 with a point. 9007199254740993 is 2^53 + 1, which a double cannot hold, so
    // integers must not pass through one.
    const std::pair<const char*, const char*> cases[] = {
        {R"([1, 2.5, "x", true, false, null])", R"([1,2.5,"x",true,false,null])"},
        {"[1 2,]", "[1,2]"},
        {R"({,"a":1,,"b":{} "a":2} trailing)", R"({"a":2,"b":{}})"},
        {"[1\u00A02]", "[1,2]"},
        // A structural fault makes only its own value null.
        {" ", "null"},
        {"tru", "null"},
        {"[1, ", "null"},
        {R"({"a" 1})", "null"},
        {R"({"a":oops,"b":1})", R"({"a":null,"b":1})"},
        {"[:]", "null"},
        {"[[1:2]]", "null"},
        // Numbers
        {"[1e3 1.5e3 100e-2 15e-1 0e999 5- -.5]", "[1000,1500.0,1,0,0,-5,-0.5]"},
        {"[12abc - --1 1.2.3 1.0e999 99999999999999999999]", "[0,0,0,0.0,0.0,0]"},
        {"[9007199254740993 -9223372036854775808]", "[9007199254740993,-9223372036854775808]"},
        // Strings
        {R"("a\u0041\/\n\q\ud83d\ude00é")", "\"aA/\\n😀é\""},
        {R"("abc)", R"("abc")"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Json::Deserialize(text).ToString(), expected) << text;
    }
}

TEST(JsonReaderTest, FailsOnACutOffTextABadEscapeAndEndlessNesting) {
    // The end of the text matters: "[1," throws here, but with a blank after the comma it reads as
    // null in the table above.
    for (const char* text : {"", "[1,", "[1", R"({"a":)", R"("\u12)", R"("\u12G4")"}) {
        EXPECT_THROW(Json::Deserialize(text), engine::JsonError) << text;
    }
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // 256 levels are the deepest accepted; the limit keeps hostile or broken nesting from growing
    // without bound.
    EXPECT_TRUE(Json::Deserialize(nested(256)).IsArray());
    EXPECT_THROW(Json::Deserialize(nested(257)), engine::JsonError);
}

/// Both readers, the server's and the strict one where it reads a text out of a reply, stop at the same count.
TEST(JsonReaderTest, RefusesAReplyOfMoreValuesThanAnyRealOneHolds) {
    constexpr std::size_t kMax = engine::Json::kMaxReplyValues;
    // An object of `members` members in an array: members + 2 values.
    const auto wide = [](std::size_t members) {
        std::string text = "[{";
        for (std::size_t i = 0; i < members; ++i) {
            text += (i > 0 ? ",\"" : "\"") + std::to_string(i) + "\":0";
        }
        return text + "}]";
    };
    // The array and the object count as values too, so kMax - 2 members fill the limit exactly and
    // one more exceeds it.
    const std::string fits = wide(kMax - 2);
    const std::string over = wide(kMax - 1);
    EXPECT_EQ(Json::Deserialize(fits).AsArray()[0].AsObject().size(), kMax - 2);
    EXPECT_EQ(engine::Json::Parse(fits, kMax).AsArray()[0].AsObject().size(), kMax - 2);
    EXPECT_THROW(Json::Deserialize(over), engine::JsonError);
    EXPECT_THROW(engine::Json::Parse(over, kMax), engine::JsonError);
    // Without the limit argument the strict reader accepts the same text, so callers that read
    // replies have to pass it.
    EXPECT_EQ(engine::Json::Parse(over).AsArray()[0].AsObject().size(), kMax - 1);
}

TEST(JsonHelperTest, WrapsBareArrays) {
    // FixJson puts the array under Items, the member that FromJson reads and ToJson writes.
    const auto items = JsonHelper::FromJson<int>(JsonHelper::FixJson("[1, 2]"));
    EXPECT_EQ(JsonHelper::ToJson(items), R"({"Items":[1,2]})");
    EXPECT_EQ(KivJsonUtility::WrapAsObject("priceList", "[1,2]"), R"({ "priceList": [1,2] })");
}

} // namespace
} // namespace quendrix::foundation
