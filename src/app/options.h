#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/math.h"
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
    /// Without one, the window fits the desktop.
    std::optional<glm::ivec2> windowSize;
};

/// A build folder holds a link to the authored assets beside the generated ones; an installation has them in one.
std::vector<std::filesystem::path> DefaultAssetRoots();

/// Reads "540x960". Throws for anything else, and for a size that no screen has.
glm::ivec2 ParseSize(const std::string& text);

/// The options with their defaults filled in; or, after printing help, the version or a complaint, the exit code.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

} // namespace quendrix::app
