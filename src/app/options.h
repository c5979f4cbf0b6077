#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <variant>
#include <vector>

#include "engine/values/culture.h"

namespace quendrix::app {

/// What the command line decides.
struct Options {
    /// Where the saves live. Without one, nothing outlasts the run.
    std::filesystem::path dataDirectory;
    std::vector<std::filesystem::path> assetRoots;
    std::uint64_t seed = 0;
    /// The user's language and region.
    engine::Culture culture{"en-US"};
};

/// The options with their defaults filled in; or, after printing help, the version or a complaint, the exit code.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

} // namespace quendrix::app
