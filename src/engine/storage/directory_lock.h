#pragma once

#include <filesystem>

namespace quendrix::engine {

/// Claims a directory for this process. The system drops the claim when the process ends, however it ends.
class DirectoryLock {
public:
    /// Throws std::runtime_error when someone else holds the directory, or it cannot be opened.
    explicit DirectoryLock(const std::filesystem::path& directory);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    int _descriptor;
};

} // namespace quendrix::engine
