#include "app/options.h"

#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>

namespace quendrix::app {
namespace {

namespace fs = std::filesystem;

fs::path DefaultDataDirectory() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome == '/') {
        return fs::path(dataHome) / "quendrix";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : ".") / ".local/share/quendrix";
}

/// A build folder holds a link to the authored assets beside the generated ones; an installation has them in one.
std::vector<fs::path> DefaultAssetRoots() {
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    if (fs::exists(folder / "generated")) {
        return {folder / "authored", folder / "generated"};
    }
    return {folder.parent_path() / "share/quendrix"};
}

} // namespace

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
    Options options{.dataDirectory = DefaultDataDirectory(),
                    .assetRoots = DefaultAssetRoots(),
                    .seed = std::random_device()(),
                    .culture = engine::Culture::FromEnvironment()};

    CLI::App parser("Quendrix: a football game of ragdoll brawls.", "quendrix");
    parser.set_version_flag("--version", "Quendrix " QUENDRIX_VERSION);
    parser.add_option("--data-dir", options.dataDirectory, "Keep the saves in this folder")->type_name("DIR");
    parser.add_option("--seed", options.seed, "Start chance from this number")->type_name("N");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return parser.exit(error);
    }
    return options;
}

} // namespace quendrix::app
