/*
 * Gives tests the source, build and asset directories, fixed when compiling, and scratch
 * directories that last as long as their object.
 */
#include "support/test_paths.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace quendrix::support {

std::filesystem::path SourceDirectory() {
    return QUENDRIX_SOURCE_DIR;
}

std::filesystem::path BuildDirectory() {
    return QUENDRIX_BINARY_DIR;
}

std::vector<std::filesystem::path> GameAssetRoots() {
    return {SourceDirectory() / "assets", BuildDirectory() / "generated"};
}

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = std::filesystem::temp_directory_path() / "quendrix-test-XXXXXX";
    // Overwrites the six X's in place, so `pattern` must be writable and afterwards holds the real
    // name.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    _path = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // The overload with an error code does not throw for a failed removal; an exception leaving a
    // destructor would end the process.
    std::filesystem::remove_all(_path, ignored);
}

} // namespace quendrix::support
