#include "engine/storage/directory_lock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quendrix::engine {

DirectoryLock::DirectoryLock(const std::filesystem::path& directory)
    : _descriptor(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (_descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot open " + directory.string());
    }
    // Any other failure means a file system without locks, which is no reason to refuse to run.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw DirectoryInUse("Another instance is already using " + directory.string());
    }
}

DirectoryLock::~DirectoryLock() {
    close(_descriptor);
}

} // namespace quendrix::engine
