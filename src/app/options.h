#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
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

    /// Replaces assets/config/client.yaml.
    std::filesystem::path configFile;
    /// Replaces the configuration's address. When both are empty, the game starts its stand-in server.
    std::string serverUrl;
    /// The remote settings that the stand-in hands out; assets/settings/default.json without one.
    std::filesystem::path settingsFile;
    /// No server, and no network at all.
    bool offline = false;
    /// Where to write a line for each frame drawn in the window, with what happened in it; none without one.
    std::filesystem::path frameLog;
};

/// A build folder holds a link to the authored assets beside the generated ones; an installation has them in one.
std::vector<std::filesystem::path> DefaultAssetRoots();

/// Reads "540x960". Throws for anything else, and for a size that no screen has.
glm::ivec2 ParseSize(const std::string& text);

/// The options with their defaults filled in; or, after printing help, the version or a complaint, the exit code.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

} // namespace quendrix::app
