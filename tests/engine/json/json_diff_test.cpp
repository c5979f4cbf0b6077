/*
 * Checks the differ and patcher for JSON documents against each other and against fixed text. One
 * test compares deltas with the exact expected notation, one patches thousands of random documents
 * and expects the other document back, and one feeds deltas that do not match their document.
 */
#include "engine/json/json_diff.h"

#include <random>

#include <gtest/gtest.h>

namespace quendrix::engine {
namespace {

/// Drawn from few values, so that two documents have much in common.
Json RandomDocument(std::mt19937& random, int depth) {
    const auto below = [&](unsigned limit) { return random() % limit; };
    // At depth 0 only numbers and strings are made, which ends the recursion. Above that it is a
    // string, an object or, twice as often, an array.
    switch (depth == 0 ? below(2) : 1 + below(4)) {
        case 0: return below(3);
        // Long strings share 60 leading spaces, so two of them differ only near the end. The odd
        // characters exercise the escaping in text patches.
        case 1: return std::string(below(2) * 60, ' ') + std::array{"é+", "è%\n", ""}[below(3)] + "end";
        case 2: {
            Json object = Json::Object();
            for (auto count = below(4); count > 0; --count) {
                // "_t" is also the key that marks an array's delta, so objects that contain it
                // must not be mistaken for one.
                object.Set(std::array{"a", "b", "_t"}[below(3)], RandomDocument(random, depth - 1));
            }
            return object;
        }
        default:
            Json::Array elements(below(6));
            std::ranges::generate(elements, [&] { return RandomDocument(random, depth - 1); });
            return elements;
    }
}

TEST(JsonDiff, WritesTheServersNotation) {
    // Neither the order of members nor 2 against 2.0 counts as a difference.
    EXPECT_EQ(DiffJsonText(R"({"a":1,"b":2})", R"({"b":2.0,"a":1})"), std::nullopt);
    EXPECT_EQ(DiffJsonText(R"({"same":1,"changed":2,"gone":3})", R"({"same":1,"changed":"a b","new":null})"),
              R"({"changed":[2,"a b"],"gone":[3,0,0],"new":[null]})");
    // Plain keys are positions in the new array and keys with an underscore positions in the old
    // one: 0 is inserted at 0, and 2 is removed from 1.
    EXPECT_EQ(DiffJsonText(R"([1,2,3,{"n":1}])", R"([0,1,3,{"n":2}])"),
              R"({"_t":"a","0":[0],"_1":[2,0,0],"3":{"n":[1,2]}})");

    const std::string padding(50, 'x');
    // Positions count from 1, so the change after 50 characters is at 51. One character is
    // replaced by three, with the space written as %20.
    EXPECT_EQ(DiffJson(padding + "a!", padding + "b c!")->ToString(), R"(["@@ -51,1 +51,3 @@\n-a\n+b%20c\n",0,2])");
}

TEST(JsonDiff, PatchingWithTheDeltaGivesTheOtherDocument) {
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        const std::string left = RandomDocument(random, 3).ToString();
        const Json right = RandomDocument(random, 3);
        const std::optional<std::string> delta = DiffJsonText(left, right.ToString());
        // No delta means that the two are equal, so the left text itself must then match.
        ASSERT_EQ(Json::Parse(delta ? PatchJsonText(left, *delta) : left), right) << left << " to " << right.ToString();
    }
}

TEST(JsonDiff, ADeltaThatDoesNotFitIsRefused) {
    // The list has one element, so index 1 cannot be removed and index 2 cannot be inserted. The
    // text patch expects a z where the text has an a.
    for (const char* delta : {R"({"list":{"_t":"a","_1":[0,0,0]}})", R"({"list":{"_t":"a","2":[0]}})",
                              R"({"list":{"_t":"a","x":[0]}})", R"({"text":{"a":[1]}})", R"({"text":[]})",
                              R"({"text":["@@ -1,1 +1,1 @@\n-z\n+y\n",0,2]})", R"({"text":["@@ -",0,2]})", "5"}) {
        EXPECT_THROW(PatchJsonText(R"({"list":[0],"text":"abc"})", delta), JsonError) << delta;
    }
}

} // namespace
} // namespace quendrix::engine
