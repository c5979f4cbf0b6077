#pragma once

#include <filesystem>
#include <stdexcept>

namespace quendrix::engine {

/// Another process holds the directory.
class DirectoryInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Claims a directory for this process. The system drops the claim when the process ends, however it ends.
class DirectoryLock {
public:
    /// Throws DirectoryInUse when someone else holds the directory, and std::system_error when it cannot be opened.
    explicit DirectoryLock(const std::filesystem::path& directory);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    int _descriptor;
};

} // namespace quendrix::engine
