#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quendrix::engine {

/// A missing or malformed asset. The message starts with the file and, where there is one, the line.
class AssetError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// One value of a parsed YAML file, which remembers where it was written.
struct DataNode {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    /// The key under which this value stands in its map.
    std::string key;
    std::string scalar;
    /// The items of a list, or the members of a map in the order written.
    std::vector<DataNode> children;
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// Throws `AssetError` for bad syntax, a repeated key, or aliases that unfold to more values than the text has
    /// characters (past a first 100,000) or nest past 2000 levels.
    static DataNode Parse(const std::string& yaml, const std::string& file);

    /// The member of a map, or null.
    const DataNode* Find(std::string_view name) const;
    /// Throws an `AssetError` that points here.
    [[noreturn]] void Fail(std::string_view problem) const;
};

} // namespace quendrix::engine
