/*
 * Mounts a size-limited tmpfs over a folder so that tests can meet a full or read-only disk.
 * Unavailable first moves the process into a private mount namespace, and the constructor insists
 * on that before mounting. Fill and Free work through one filler file, and the destructor detaches
 * the mount.
 */
#include "support/scratch_disk.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace quendrix::support {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFiller = ".filler";

// Reads errno, so it has to come straight after the call that failed.
std::string SystemError(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

std::optional<std::string> MakeNamespace() {
    if (geteuid() != 0) {
        return "it needs root";
    }
    if (unshare(CLONE_NEWNS) != 0) {
        return SystemError("unshare(CLONE_NEWNS)");
    }
    // Else the mounts would reach the namespace that the process came from.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return SystemError("making / private");
    }
    return std::nullopt;
}

void Check(int result, const char* what) {
    if (result != 0) {
        throw std::system_error(errno, std::generic_category(), what);
    }
}

} // namespace

std::optional<std::string> ScratchDisk::Unavailable() {
    // The static runs MakeNamespace once; later calls repeat its answer without making another
    // namespace.
    static const std::optional<std::string> reason = MakeNamespace();
    return reason;
}

ScratchDisk::ScratchDisk(fs::path folder, std::size_t bytes) : _folder(std::move(folder)) {
    if (const auto reason = Unavailable()) {
        throw std::runtime_error("There can be no scratch disk: " + *reason);
    }
    fs::create_directories(_folder);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    Check(mount("scratch", _folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()), "mounting a tmpfs");
}

ScratchDisk::~ScratchDisk() {
    // A lazy unmount takes the disk out of the tree at once, even while files on it are still
    // open.
    umount2(_folder.c_str(), MNT_DETACH);
}

void ScratchDisk::Fill() {
    const int descriptor = open((_folder / kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    Check(descriptor < 0 ? -1 : 0, "making the filler");
    const std::string block(4096, 'x');
    while (write(descriptor, block.data(), block.size()) > 0) {
    }
    // Saved before close, which may overwrite it. The loop ends at a failed write, and running out
    // of space is the one expected reason.
    const int error = errno;
    close(descriptor);
    if (error != ENOSPC) {
        throw std::system_error(error, std::generic_category(), "filling the disk");
    }
}

void ScratchDisk::Free() {
    fs::remove(_folder / kFiller);
}

void ScratchDisk::SetReadOnly(bool readOnly) {
    // A remount sets the flags anew, so those of the first mount are repeated here or they would
    // be lost.
    Check(mount(nullptr, _folder.c_str(), nullptr, MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0),
                nullptr),
          "remounting the tmpfs");
}

} // namespace quendrix::support
