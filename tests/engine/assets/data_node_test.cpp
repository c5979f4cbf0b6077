/*
 * Checks that YAML aliases are unfolded into full copies, and that unfolding stops at fixed
 * bounds. NestedAliases writes compact text that grows ninefold with every level, and CountNodes
 * measures the resulting tree. One test stays within the bounds, the other exceeds them and
 * expects an error that starts with the file's name.
 */
#include "engine/assets/data_node.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quendrix::engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

/// Aliases of aliases, nine to a level: a few hundred characters that stand for 9^levels values.
std::string NestedAliases(int levels) {
    std::string yaml = "a0: &a0 [x, x, x, x, x, x, x, x, x]\n";
    for (int level = 1; level <= levels; ++level) {
        yaml += fmt::format("a{}: &a{} [", level, level);
        for (int copy = 0; copy < 9; ++copy) {
            // Refers to the list one line up, which must already be written because an alias can
            // only name an earlier anchor.
            yaml += fmt::format("{}*a{}", copy == 0 ? "" : ", ", level - 1);
        }
        yaml += "]\n";
    }
    return yaml;
}

std::size_t CountNodes(const DataNode& node) {
    std::size_t count = 1;
    for (const DataNode& child : node.children) {
        count += CountNodes(child);
    }
    return count;
}

TEST(DataNodeTest, UnfoldsAliasesAsFarAsAWrittenFileWould) {
    // 9^5 values beyond the first level: well past the characters written, within the allowance for aliases.
    const DataNode root = DataNode::Parse(NestedAliases(4), "small.yaml");
    // The last child is a4: the list itself, then nine times as many nodes at each of five depths,
    // 66430 in all.
    EXPECT_EQ(CountNodes(root.children.back()), 1 + 9 + 81 + 729 + 6561 + 59049);
    EXPECT_EQ(
        root.children.back().children.back().children.front().children.back().children.front().children.back().scalar,
        "x");
}

TEST(DataNodeTest, RefusesAliasesThatUnfoldPastTheBoundNamingTheFile) {
    const struct {
        std::string yaml;
        std::string problem;
    } cases[] = {
        {NestedAliases(20), "its aliases unfold to more than"},
        {"values: &self [1, *self]\n", "its values nest deeper than 2000 levels"},
        {"values: &self {inner: *self}\n", "its values nest deeper than 2000 levels"},
    };
    for (const auto& [yaml, problem] : cases) {
        EXPECT_THAT([&] { DataNode::Parse(yaml, "hostile.yaml"); },
                    ThrowsMessage<AssetError>(AllOf(StartsWith("hostile.yaml:"), HasSubstr(problem))))
            << yaml;
    }
}

} // namespace
} // namespace quendrix::engine
