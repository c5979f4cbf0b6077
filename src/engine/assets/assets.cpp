/*
 * Serves assets from two sources, texts supplied in memory and folders on disk, with memory taking
 * precedence. Parsed data builds on raw text, which in turn relies on the search through the
 * roots, and each parsed tree is kept under its asset name. All of this shares one `Library`
 * record, so roots and texts have to be added before anything that reads them.
 */
#include "engine/assets/assets.h"

#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

namespace quendrix::engine {
namespace {

namespace fs = std::filesystem;

struct Library {
    std::vector<fs::path> roots;
    std::map<std::string, std::string> texts;
    // A map never moves its elements, so the references that `Data` hands out, and the node
    // addresses that `LoadShared` uses as cache keys, stay valid while more files are parsed.
    std::map<std::string, DataNode> parsed;
};

} // namespace

void Assets::AddRoot(const fs::path& folder) {
    if (!fs::is_directory(folder)) {
        throw AssetError(fmt::format("{}: the asset folder is missing", folder.string()));
    }
    State<Library>().roots.push_back(folder);
}

void Assets::AddText(const std::string& file, std::string text) {
    State<Library>().texts[file] = std::move(text);
}

bool Assets::Exists(const std::string& file) {
    return State<Library>().texts.contains(file) || Locate(file);
}

std::optional<fs::path> Assets::Locate(const std::string& file) {
    // Some names are built from what a server sends, such as a country's flag.
    const fs::path relative = fs::path(file).lexically_normal();
    // Normalising has already folded the inner steps, so only a path that climbs out of the root
    // still begins with `..`: `a/../b` became `b` and passes, `a/../../b` became `../b` and is
    // refused.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        return std::nullopt;
    }
    for (const fs::path& root : State<Library>().roots) {
        if (std::error_code ignored; fs::is_regular_file(root / relative, ignored)) {
            return root / relative;
        }
    }
    return std::nullopt;
}

std::vector<std::string> Assets::List(const std::string& folder, const std::string& extension) {
    const Library& library = State<Library>();
    // The set both sorts the names and merges a file that occurs in memory and in several roots.
    std::set<std::string> names;
    const auto add = [&](const std::string& file) {
        if (file.ends_with(extension) && (folder.empty() || file.starts_with(folder + '/'))) {
            names.insert(file.substr(0, file.size() - extension.size()));
        }
    };
    for (const auto& [file, text] : library.texts) {
        add(file);
    }
    for (const fs::path& root : library.roots) {
        std::error_code absent;
        // With an error code, a root that lacks this folder gives an iterator already at its end
        // instead of throwing.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            add(entry.path().lexically_relative(root));
        }
    }
    return {names.begin(), names.end()};
}

std::string Assets::Text(const std::string& file) {
    const Library& library = State<Library>();
    if (const auto supplied = library.texts.find(file); supplied != library.texts.end()) {
        return supplied->second;
    }
    const std::ifstream stream(Locate(file).value_or(""), std::ios::binary);
    if (!stream) {
        throw AssetError(fmt::format("{}: there is no such asset", file));
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

const DataNode& Assets::Data(const std::string& name) {
    auto& parsed = State<Library>().parsed;
    if (const auto known = parsed.find(name); known != parsed.end()) {
        return known->second;
    }
    const std::string file = name + ".yaml";
    // The tree is stored only after parsing succeeds, so a failed load leaves no entry behind and
    // is tried again next time.
    return parsed.emplace(name, DataNode::Parse(Text(file), file)).first->second;
}

const std::string& Assets::NameIn(const Field& field) {
    const std::string& name = field.Text();
    // Looking among the parsed names first spares a disk search for assets already in use.
    if (!State<Library>().parsed.contains(name) && !Exists(name + ".yaml")) {
        field.Fail(fmt::format("there is no asset '{}'", name));
    }
    return name;
}

} // namespace quendrix::engine
