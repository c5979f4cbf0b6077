#include "engine/assets/data_node.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace quendrix::engine {
namespace {

DataNode Convert(const YAML::Node& source, const std::shared_ptr<const std::string>& file) {
    DataNode node{.file = file, .line = source.Mark().line + 1};
    if (source.IsScalar()) {
        node.kind = DataNode::Kind::Scalar;
        node.scalar = source.Scalar();
    } else if (source.IsSequence()) {
        node.kind = DataNode::Kind::List;
        for (const YAML::Node& item : source) {
            node.children.push_back(Convert(item, file));
        }
    } else if (source.IsMap()) {
        node.kind = DataNode::Kind::Map;
        for (const auto& pair : source) {
            DataNode member = Convert(pair.second, file);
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
        return Convert(YAML::Load(yaml), std::make_shared<const std::string>(file));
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
