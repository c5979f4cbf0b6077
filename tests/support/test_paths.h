#pragma once

#include <filesystem>
#include <vector>

namespace quendrix::support {

std::filesystem::path SourceDirectory();
std::filesystem::path BuildDirectory();
/// Where the game finds its assets in a build: the authored ones, then those the build makes.
std::vector<std::filesystem::path> GameAssetRoots();

/// A fresh directory that is removed with everything in it when this object goes.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace quendrix::support
