/*
 * Stores files under a per-user root, with a subfolder for each cache name. The file operations
 * turn folder and relative path into a full path through Resolve, which throws when either leads
 * out, and they do so inside OrNeutral, which turns the exception into a default result.
 * GetFolderPath only joins text and checks nothing.
 */
#include "foundation/download/kiv_cache.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

namespace quendrix::foundation {
namespace {

namespace fs = std::filesystem;

// An unset, empty or relative XDG_CACHE_HOME is passed over in favour of .cache in HOME, and
// without HOME the temporary directory serves.
fs::path CacheRoot() {
    if (const char* cacheHome = std::getenv("XDG_CACHE_HOME"); cacheHome != nullptr && *cacheHome == '/') {
        return fs::path(cacheHome) / "quendrix";
    }
    const char* home = std::getenv("HOME");
    return (home != nullptr ? fs::path(home) / ".cache" : fs::temp_directory_path()) / "quendrix";
}

// The "./" in front keeps the path relative and never empty, so `begin()` can be read. Normalising
// then moves any surplus ".." to the front: "a/../b" becomes "b" and passes, "a/../../b" becomes
// "../b" and is refused.
bool LeadsOutside(std::string_view relativePath) {
    // The system would stop reading at a NUL, and so see another path than the one checked here.
    return relativePath.find('\0') != std::string_view::npos ||
           *fs::path(fmt::format("./{}", relativePath)).lexically_normal().begin() == "..";
}

template <class Operation>
auto OrNeutral(Operation operation) {
    try {
        return operation();
    } catch (const std::exception&) {
        // Gives false, an empty optional or an empty vector; for an operation without a result
        // this is `void()`, which is valid too.
        return decltype(operation())();
    }
}

} // namespace

std::string KivCache::GetFolderPath(std::string_view cacheFolderName) const {
    return fmt::format("{0}/{1}/", CacheRoot().string(), cacheFolderName);
}

void KivCache::CreateCacheIfNotExist(std::string_view cacheFolder) const {
    OrNeutral([&] { CreateCacheDirectoryIfNotExist(Resolve(cacheFolder), false); });
}

void KivCache::CreateCacheDirectoryIfNotExist(const fs::path& path, bool fromFilePath) const {
    const fs::path directory = fromFilePath ? path.parent_path() : path;
    // A bare file name such as "a.txt" has an empty parent path.
    if (directory.empty()) {
        throw std::invalid_argument("Wrong Directory Name");
    }
    fs::create_directories(directory);
}

std::optional<std::string> KivCache::WriteFile(std::string_view cacheFolderName, std::string_view relativeFilePath,
                                               std::string_view bytes) const {
    return OrNeutral([&]() -> std::optional<std::string> {
        const std::string path = Resolve(cacheFolderName, relativeFilePath);
        CreateCacheDirectoryIfNotExist(path, true);
        std::ofstream file(path, std::ios::binary);
        file << bytes;
        // Buffered bytes may reach the disk only now, so the stream is tested after closing to
        // catch a late write error.
        file.close();
        return file ? std::optional(path) : std::nullopt;
    });
}

std::vector<std::string> KivCache::GetAllFilesFromCache(const fs::path& folder) const {
    return OrNeutral([&] {
        std::vector<std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
        // Directory iteration has no specified order.
        std::ranges::sort(files);
        return files;
    });
}

bool KivCache::DoesFileExist(std::string_view cacheFolderName, std::string_view relativeFilePath) const {
    return OrNeutral([&] { return fs::is_regular_file(Resolve(cacheFolderName, relativeFilePath)); });
}

void KivCache::MoveFile(std::string_view cacheFolderName, std::string_view relativeFilePath,
                        std::string_view destinationFolder, std::string_view newFilePath) const {
    OrNeutral([&] {
        const std::string source = Resolve(cacheFolderName, relativeFilePath);
        const std::string destination =
            Resolve(destinationFolder, newFilePath.empty() ? relativeFilePath : newFilePath);
        // Renaming does not create missing directories.
        CreateCacheDirectoryIfNotExist(destination, true);
        fs::rename(source, destination);
    });
}

void KivCache::DeleteFile(std::string_view cacheFolderName, std::string_view relativeFilePath) const {
    // Removing would also take an empty directory; this test limits it to regular files.
    if (DoesFileExist(cacheFolderName, relativeFilePath)) {
        OrNeutral([&] { fs::remove(Resolve(cacheFolderName, relativeFilePath)); });
    }
}

void KivCache::DeleteDirectory(std::string_view relativeDirectoryPath) const {
    OrNeutral([&] { fs::remove_all(Resolve(relativeDirectoryPath)); });
}

std::string KivCache::Resolve(std::string_view cacheFolderName, std::string_view relativeFilePath) const {
    // Each part is checked by itself, so "../b/x" is refused even though it would stay below the
    // root.
    if (LeadsOutside(cacheFolderName) || LeadsOutside(relativeFilePath)) {
        throw std::invalid_argument("The path leads out of its cache folder");
    }
    return GetFolderPath(cacheFolderName).append(relativeFilePath);
}

} // namespace quendrix::foundation
