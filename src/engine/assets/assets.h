#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/state.h"

namespace quendrix::engine {

/// Finds files under the asset roots. A `file` is a relative path with its extension; a `name` is that of a YAML
/// file without ".yaml". Whatever is missing or malformed throws `AssetError`.
class Assets {
public:
    /// Roots are searched in the order added.
    static void AddRoot(const std::filesystem::path& folder);
    /// Supplies a text file from memory, ahead of the roots. It must not have been read yet.
    static void AddText(const std::string& file, std::string text);

    static bool Exists(const std::string& file);
    /// Where the file is on disk, for a library that opens it itself.
    static std::optional<std::filesystem::path> Locate(const std::string& file);
    /// The files with this extension in a folder and below it, sorted, as paths without the extension.
    static std::vector<std::string> List(const std::string& folder, const std::string& extension = ".yaml");

    static std::string Text(const std::string& file);
    /// Parsed once; the node lives as long as the application.
    static const DataNode& Data(const std::string& name);
    /// The name that a field gives, checked to exist.
    static const std::string& NameIn(const Field& field);

    /// A data asset: a YAML file read as a `T`, once. Loading it again gives the same object.
    template <class T>
    static std::shared_ptr<const T> Load(const std::string& name) {
        return LoadShared<T>(Field{&Data(name)});
    }

    /// Reads a value as a `T` once, however many instances are made from the file that holds it.
    template <class T>
    static std::shared_ptr<const T> LoadShared(const Field& field) {
        auto& loaded = State<Cache<T>>().loaded[field.node];
        if (!loaded) {
            auto asset = std::make_shared<T>();
            Decode(Field{field.node}, *asset);
            loaded = std::move(asset);
        }
        return loaded;
    }

private:
    template <class T>
    struct Cache {
        std::map<const DataNode*, std::shared_ptr<const T>> loaded;
    };
};

/// A data asset by its name, or written in place.
template <class T>
void Decode(const Field& field, std::shared_ptr<const T>& asset) {
    if (field.IsNull()) {
        asset = nullptr;
    } else {
        asset = field.IsScalar() ? Assets::Load<T>(Assets::NameIn(field)) : Assets::LoadShared<T>(field);
    }
}

} // namespace quendrix::engine
