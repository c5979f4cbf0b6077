#include "engine/assets/data_node.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace quendrix::engine {
namespace {

// yaml-cpp shares the node that an alias names, so that a few lines of aliases naming each other stand for billions of
// values, and an alias inside its own anchor for a value that holds itself. Only the copy below unfolds them: it stops
// at a number of values that no written file reaches (one a character, past a first allowance for the aliases of a
// small file) and at the depth that yaml-cpp itself allows for nesting that is written out.
constexpr std::size_t kNodesBeyondText = 100'000;
constexpr int kMaxDepth = 2000;

struct Unfolding {
    const std::shared_ptr<const std::string>& file;
    std::size_t nodesLeft;
    std::size_t nodes;
};

DataNode Convert(const YAML::Node& source, Unfolding& unfolding, int depth) {
    DataNode node{.file = unfolding.file, .line = source.Mark().line + 1};
    if (unfolding.nodesLeft-- == 0) {
        node.Fail(fmt::format("its aliases unfold to more than {} values", unfolding.nodes));
    }
    if (depth > kMaxDepth) {
        node.Fail(fmt::format("its values nest deeper than {} levels", kMaxDepth));
    }
    if (source.IsScalar()) {
        node.kind = DataNode::Kind::Scalar;
        node.scalar = source.Scalar();
    } else if (source.IsSequence()) {
        node.kind = DataNode::Kind::List;
        // Sized once: the trees live as long as the game, and a list grown by doubling keeps its slack.
        node.children.reserve(source.size());
        for (const YAML::Node& item : source) {
            node.children.push_back(Convert(item, unfolding, depth + 1));
        }
    } else if (source.IsMap()) {
        node.kind = DataNode::Kind::Map;
        node.children.reserve(source.size());
        for (const auto& pair : source) {
            DataNode member = Convert(pair.second, unfolding, depth + 1);
            member.key = pair.first.Scalar();
            member.line = pair.first.Mark().line + 1;
            if (node.Find(member.key) != nullptr) {
                member.Fail(fmt::format("'{}' is given twice", member.key));
            }
            node.children.push_back(std::move(member));
        }
    }
    return node;
}

} // namespace

DataNode DataNode::Parse(const std::string& yaml, const std::string& file) {
    try {
        const auto name = std::make_shared<const std::string>(file);
        const std::size_t nodes = kNodesBeyondText + yaml.size();
        Unfolding unfolding{.file = name, .nodesLeft = nodes, .nodes = nodes};
        return Convert(YAML::Load(yaml), unfolding, 0);
    } catch (const YAML::Exception& error) {
        throw AssetError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

const DataNode* DataNode::Find(std::string_view name) const {
    const auto member = std::ranges::find(children, name, &DataNode::key);
    return kind == Kind::Map && member != children.end() ? &*member : nullptr;
}

void DataNode::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}:{}: {}", *file, line, problem));
}

} // namespace quendrix::engine
