#pragma once

#include <array>
#include <cerrno>
#include <cstddef>
#include <utility>

#include <sqlite3.h>
#include <sys/types.h>

namespace quendrix::support {

/// While it exists, SQLite's writes fail with this error of the system, as on a disk that fills up or turns
/// read-only under a running game.
class FailingWrites {
public:
    explicit FailingWrites(int error) {
        Error() = error;
        for (const auto& [name, call] : kCalls) {
            Unix().xSetSystemCall(&Unix(), name, call);
        }
    }
    ~FailingWrites() {
        for (const auto& [name, call] : kCalls) {
            Unix().xSetSystemCall(&Unix(), name, nullptr);
        }
    }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

private:
    static sqlite3_vfs& Unix() { return *sqlite3_vfs_find("unix"); }
    static int& Error() {
        static int error = 0;
        return error;
    }
    template <class... Offset>
    static ssize_t Fail(int /*descriptor*/, const void* /*bytes*/, std::size_t /*count*/, Offset... /*offset*/) {
        errno = Error();
        return -1;
    }

    static inline const std::array<std::pair<const char*, sqlite3_syscall_ptr>, 3> kCalls{{
        {"write", reinterpret_cast<sqlite3_syscall_ptr>(&Fail<>)},
        {"pwrite", reinterpret_cast<sqlite3_syscall_ptr>(&Fail<off_t>)},
        {"pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&Fail<off64_t>)},
    }};
};

} // namespace quendrix::support
