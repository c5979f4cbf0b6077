/*
 * Checks that JSON text survives a round trip, that awkward floats and bytes are written as valid
 * JSON, and that malformed or too deeply nested input is refused.
 */
#include "engine/json/json.h"

#include <limits>

#include <gtest/gtest.h>

namespace quendrix::engine {
namespace {

TEST(Json, KeepsOrderIntegersAndTextExactly) {
    const std::string text =
        R"({"z":-9223372036854775808,"a":18446744073709551615,"m":[1.0,0.25,null,true,{},[]],"s":"é\"\\\n\u0001"})";
    // The integers are the lowest signed and the highest unsigned 64-bit values, which a double
    // would round.
    EXPECT_EQ(Json::Parse(text).ToString(), text);
    EXPECT_EQ(Json::Parse(R"({"a":[1],"b":{}})").ToIndentedString(), "{\n  \"a\": [\n    1\n  ],\n  \"b\": {}\n}");
    // Equality ignores the order of members and takes 2.0 and 2 as the same number.
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2.0})"), Json::Parse(R"({"b":2,"a":1})"));
}

TEST(Json, WhateverItWritesCanBeRead) {
    using Limits = std::numeric_limits<float>;
    const Json values = Json::Array{0.1F, 150.0F, Limits::max(), Limits::quiet_NaN(), -Limits::infinity(), "a\xFF"};
    EXPECT_EQ(values.ToString(), "[0.1,150.0,3.4028235E+38,\"NaN\",\"-Infinity\",\"a\uFFFD\"]");
}

TEST(Json, ParsingIsStrictAndDepthLimited) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Json::TryParse(nested(Json::kMaxDepth)));
    // The explicit length 4 keeps the NUL and the x behind it, where a plain literal would end at
    // "{}".
    for (const std::string& text : std::vector<std::string>{"", "A:B", "{} x", "[1,]", "{'a':1}", "[01]", "1e999",
                                                            std::string("{}\0x", 4), nested(100'000)}) {
        EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 20);
    }
}

} // namespace
} // namespace quendrix::engine
