/*
 * Checks the hash and the key lookup behind ordered maps, from the bare hash function up to a
 * parsed JSON object. A counting key type makes the cost of lookups measurable without timing
 * anything. The remaining tests change, copy and clear maps, then check that lookup and insertion
 * order still agree.
 */
#include "engine/values/key_index.h"

#include <string>

#include <gmock/gmock.h>

#include "engine/json/json.h"
#include "engine/values/ordered_map.h"

namespace quendrix::engine {
namespace {

using testing::ElementsAre;

TEST(KeyIndex, HashesAsTheReferenceDoes) {
    // The reference's test vector: the key is the bytes 0 to 15, the message the bytes 0 to 14.
    std::string message;
    // The first byte is zero, so the message is built byte by byte; a C string literal would end
    // there.
    for (char c = 0; c < 15; ++c) {
        message += c;
    }
    // The 16 key bytes are passed as two little-endian words: bytes 0 to 7 become
    // 0x0706050403020100.
    EXPECT_EQ(SipHash(message, 0x0706050403020100, 0x0F0E0D0C0B0A0908), 0xA129CA6149BE45E5U);
    EXPECT_EQ(SipHash("", 0x0706050403020100, 0x0F0E0D0C0B0A0908), 0x726FDB47DD0E0E31U);
}

/// A text key that counts how often it is compared.
struct CountedKey {
    std::string text;
    // Shared by all keys, so a test must reset it before it starts counting.
    inline static std::size_t comparisons = 0;

    operator std::string_view() const { return text; }
    bool operator==(std::string_view other) const {
        ++comparisons;
        return text == other;
    }
    // Goes through the text overload, so comparing two keys counts once as well.
    bool operator==(const CountedKey& other) const { return *this == std::string_view(other.text); }
};

TEST(KeyIndex, AMapOfManyTextKeysComparesAFewKeysForEachStep) {
    constexpr int kCount = 20'000;
    OrderedMap<CountedKey, int> map;
    CountedKey::comparisons = 0;
    for (int i = 0; i < kCount; ++i) {
        map.Set({"k" + std::to_string(i)}, i);
    }
    map.Set({"k7"}, -7);
    for (int i = 0; i < kCount; i += 1000) {
        ASSERT_NE(map.Find(std::string_view("k" + std::to_string(i))), nullptr);
    }
    EXPECT_EQ(map.Find(std::string_view("absent")), nullptr);
    // Searched in line, the same steps would compare some 200 million keys.
    EXPECT_LT(CountedKey::comparisons, 4U * kCount);
    EXPECT_EQ(map.size(), std::size_t{kCount});
    EXPECT_EQ(*map.Find(std::string_view("k7")), -7);
    // Setting k7 again changed its value but left it in eighth place.
    EXPECT_EQ(std::next(map.begin(), 7)->second, -7);
}

TEST(KeyIndex, FindsWhatIsLeftAfterRemovalsAndInCopies) {
    OrderedMap<std::string, int> map;
    for (int i = 0; i < 40; ++i) {
        map.Set("k" + std::to_string(i), i);
    }
    // Drops the 20 even values, which shifts the odd ones to new positions that lookup has to
    // follow.
    map.RemoveIf([](const auto& entry) { return entry.second % 2 == 0; });
    OrderedMap<std::string, int> copy = map;
    // Emptying the source before reading the copy shows that the copy does not depend on it.
    map.Clear();
    EXPECT_EQ(map.Find("k1"), nullptr);
    EXPECT_EQ(copy.size(), 20U);
    EXPECT_EQ(copy.Find("k4"), nullptr);
    EXPECT_EQ(copy.At("k39"), 39);
    EXPECT_TRUE(copy.Remove("k3"));
    copy["k3"] = 3;
    EXPECT_EQ(copy.Keys().back(), "k3");
    EXPECT_EQ(copy.At("k1"), 1);
    EXPECT_EQ(copy.size(), 20U);
}

TEST(KeyIndex, AWideObjectReadsBackInItsOrder) {
    std::string text = "{";
    for (int i = 0; i < 1000; ++i) {
        // Names run down while values run up: k999 holds 0 and k0 holds 999.
        text += "\"k" + std::to_string(999 - i) + "\":" + std::to_string(i) + ",";
    }
    // k500 was already written with 499; the repeat replaces that value and adds no entry, so the
    // size stays 1000.
    text += "\"k500\":true}";
    const Json object = Json::Parse(text);
    ASSERT_EQ(object.AsObject().size(), 1000U);
    const std::vector<std::string> keys = object.AsObject().Keys();
    EXPECT_THAT(std::vector(keys.begin(), keys.begin() + 2), ElementsAre("k999", "k998"));
    EXPECT_EQ(keys.back(), "k0");
    EXPECT_EQ(object.At("k500"), Json(true));
    EXPECT_EQ(object.At("k0"), Json(999));
    EXPECT_EQ(object, Json::Parse(object.ToString()));
}

} // namespace
} // namespace quendrix::engine
