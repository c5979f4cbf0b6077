#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/singletons/singleton.h"

namespace quendrix::foundation {

/// Files in named folders of the user's cache directory. An error gives the neutral result (none, false, nothing
/// done), and so does a name or a relative path that leads out of its folder.
class KivCache : public Singleton<KivCache> {
public:
    /// Ends in a slash.
    std::string GetFolderPath(std::string_view cacheFolderName) const;

    void CreateCacheIfNotExist(std::string_view cacheFolder) const;
    /// The one operation that throws: when it cannot make the directory, or a file's path names none.
    void CreateCacheDirectoryIfNotExist(const std::filesystem::path& path, bool fromFilePath) const;

    /// Makes the directories on the way, replaces any file there, and gives the full path.
    std::optional<std::string> WriteFile(std::string_view cacheFolderName, std::string_view relativeFilePath,
                                         std::string_view bytes) const;
    /// The files in and below a folder, sorted. It takes a whole path, not the name of a cache folder.
    std::vector<std::string> GetAllFilesFromCache(const std::filesystem::path& folder) const;
    bool DoesFileExist(std::string_view cacheFolderName, std::string_view relativeFilePath) const;
    /// An empty `newFilePath` keeps the file's relative path.
    void MoveFile(std::string_view cacheFolderName, std::string_view relativeFilePath,
                  std::string_view destinationFolder, std::string_view newFilePath = {}) const;
    void DeleteFile(std::string_view cacheFolderName, std::string_view relativeFilePath) const;
    /// With everything in it.
    void DeleteDirectory(std::string_view relativeDirectoryPath) const;

private:
    /// Throws for a path that leads outside.
    std::string Resolve(std::string_view cacheFolderName, std::string_view relativeFilePath = {}) const;
};

} // namespace quendrix::foundation
