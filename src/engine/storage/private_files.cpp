/*
 * Makes folders and files that only their owner can use, and narrows the modes of files that
 * already exist.
 */
#include "engine/storage/private_files.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendrix::engine {

namespace fs = std::filesystem;

void MakePrivateDirectory(const fs::path& directory) {
    if (fs::is_directory(directory)) {
        return;
    }
    // Parents get the default modes; only the last folder is made private.
    if (const fs::path parent = directory.parent_path(); !parent.empty()) {
        fs::create_directories(parent);
    }
    // EEXIST passes, since another process may make the folder after the check above.
    if (mkdir(directory.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        throw std::system_error(errno, std::generic_category(), "Cannot make " + directory.string());
    }
    // mkdir leaves out what the umask forbids, and the umask could forbid the owner too.
    chmod(directory.c_str(), S_IRWXU);
}

bool MakePrivateFile(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        return false;
    }
    // The mode given to open counts only for a file it creates, and the umask trims it; this sets
    // it on an existing file too.
    const bool changed = fchmod(descriptor, S_IRUSR | S_IWUSR) == 0;
    close(descriptor);
    return changed;
}

void KeepPrivate(const fs::path& file) {
    chmod(file.c_str(), S_IRUSR | S_IWUSR);
}

} // namespace quendrix::engine
