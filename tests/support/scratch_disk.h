#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quendrix::support {

/// A small file system of the test's own over a folder, which fills up and turns read-only as no folder does for
/// root, who may write anywhere. It lives in a mount namespace that the process makes for itself, so nobody else sees
/// it and it goes when the process does. That takes root and a process of one thread, as each test has under ctest.
class ScratchDisk {
public:
    /// Why there can be none in this process; none when there can. The first call makes the namespace.
    static std::optional<std::string> Unavailable();

    /// Mounts an empty tmpfs of `bytes` over the folder, which is made if missing. Throws when it cannot.
    explicit ScratchDisk(std::filesystem::path folder, std::size_t bytes = std::size_t{1} << 20);
    ~ScratchDisk();
    ScratchDisk(const ScratchDisk&) = delete;
    ScratchDisk& operator=(const ScratchDisk&) = delete;

    const std::filesystem::path& Path() const { return _folder; }

    /// Takes all the room that is left, and gives it back.
    void Fill();
    void Free();
    /// Fails while a file on the disk is open for writing, as the system refuses.
    void SetReadOnly(bool readOnly);

private:
    std::filesystem::path _folder;
};

} // namespace quendrix::support
