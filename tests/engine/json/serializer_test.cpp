/*
 * Round-trips small types through the serializer in its full and its flat style. A struct lists
 * its members in DescribeJson, which serves both writing and reading, while an enum goes through a
 * JsonConverter specialization. Squad adds hooks that turn its table into a list before writing
 * and back after reading.
 */
#include "engine/json/serializer.h"

#include <gmock/gmock.h>

namespace quendrix::engine {
namespace {

enum class Side { Home, Away };

struct Entry {
    std::uint64_t id = 7;
    float share = 0;
    std::optional<std::string> note;
    Side side = Side::Home;

    void DescribeJson(JsonMembers& members) {
        members.Add("id", id);
        members.Add("share", share);
        members.Add("note", note);
        members.Add("side", side);
    }
    bool operator==(const Entry&) const = default;
};

/// Lives as a table and travels as a list.
struct Squad {
    OrderedMap<int, bool> shirts;
    std::vector<int> numbers;

    void DescribeJson(JsonMembers& members) {
        members.Add("numbers", numbers);
        members.AddWriteOnly("size", numbers.size());
    }
    void OnBeforeSerialize() { numbers = shirts.Keys(); }
    void OnAfterDeserialize() {
        // The exchange empties the member and the loop runs over the list it returned, so no stale
        // numbers stay behind. The flags do not travel: each number comes back as true.
        for (const int number : std::exchange(numbers, {})) {
            shirts.Set(number, true);
        }
    }
};

} // namespace

// Has to stand in the template's own namespace, not in the unnamed one, and ahead of the tests
// that use it.
template <>
struct JsonConverter<Side> {
    static Json Write(Side side, JsonStyle /*style*/) { return side == Side::Home ? "Home" : "Away"; }
    static void Read(const Json& json, Side& side, JsonStyle /*style*/) {
        side = json.AsString() == "Home" ? Side::Home : Side::Away;
    }
};

namespace {

TEST(Serializer, TheTwoStylesDifferInNullsAndWholeFloats) {
    EXPECT_EQ(Serialize(Entry()), R"({"id":7,"share":0.0,"note":null,"side":"Home"})");
    EXPECT_EQ(ToFlatJson(Entry()), R"({"id":7,"share":0,"note":"","side":"Home"})");
}

TEST(Serializer, NestedValuesComeBackExactly) {
    using Table = OrderedMap<Side, std::vector<Entry>>;
    // Away is put first although Home is the lower enumerator, so sorted keys would fail the
    // prefix check below.
    const Table table{{Side::Away, {{~0ULL, 3.4028235e38F, "x", Side::Away}, {1, 0.1F}}}, {Side::Home, {}}};
    const std::string text = Serialize(table);
    EXPECT_THAT(text, testing::StartsWith(R"({"Away":[{"id":18446744073709551615,)"));
    EXPECT_TRUE(Deserialize<Table>(text) == table);

    const DateTime date(2038, 1, 19, 3, 14, 7, DateKind::Utc);
    EXPECT_EQ(Deserialize<DateTime>(Serialize(date)), date);
}

TEST(Serializer, AMemberOfTheWrongKindFailsOnlyInTheFullStyle) {
    for (const char* text : {R"({"id":-1})", R"({"id":null})", R"({"id":[1]})", R"({"share":"much"})"}) {
        EXPECT_EQ(FromFlatJson<Entry>(text), Entry()) << text;
        EXPECT_THROW(Deserialize<Entry>(text), JsonError) << text;
    }
    // The text "12" is read as a number, the number 5 as text, and the unknown member is skipped.
    EXPECT_EQ(Deserialize<Entry>(R"({"id":"12","note":5,"other":1})"), (Entry{.id = 12, .note = "5"}));
    EXPECT_EQ(FromFlatJson<Entry>(R"({"id":5.9})").id, 5U);
    // The flat style forgives a bad member, but not a document that is no object at all.
    EXPECT_THROW(FromFlatJson<Entry>("[]"), JsonError);
}

TEST(Serializer, RunsTheStepsAroundWritingAndReading) {
    const std::string text = ToFlatJson(Squad{.shirts = {{9, true}, {4, true}}});
    EXPECT_EQ(text, R"({"numbers":[9,4],"size":2})");
    EXPECT_THAT(FromFlatJson<Squad>(text).shirts.Keys(), testing::ElementsAre(9, 4));
}

} // namespace
} // namespace quendrix::engine
