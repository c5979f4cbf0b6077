/*
 * Turns the command line into an Options value. ParseOptions first fills in defaults from the
 * environment and the executable's place, then binds options to fields of that same object, so
 * parsing overwrites just the fields that the user named. Help, version and bad input leave the
 * CLI11 parser as exceptions, which become an exit code instead of options.
 */
#include "app/options.h"

#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/values/number_text.h"

namespace quendrix::app {
namespace {

namespace fs = std::filesystem;

fs::path DefaultDataDirectory() {
    // An empty or relative XDG_DATA_HOME is passed over, since the XDG standard asks for an
    // absolute path.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome == '/') {
        return fs::path(dataHome) / "quendrix";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : ".") / ".local/share/quendrix";
}

void AddServerOptions(CLI::App& parser, Options& options) {
    parser.add_option("--config", options.configFile, "Read the server's address and keys from this file")
        ->type_name("FILE");
    CLI::Option* server =
        parser.add_option("--server", options.serverUrl, "Use this server instead of the stand-in")->type_name("URL");
    // The pointers are kept to name what may not be combined: --offline refuses --server, and
    // --settings refuses both.
    CLI::Option* offline = parser.add_flag("--offline", options.offline, "Use no server")->excludes(server);
    parser.add_option("--settings", options.settingsFile, "Have the stand-in server hand out these settings")
        ->type_name("FILE")
        ->excludes(server, offline);
}

} // namespace

std::vector<fs::path> DefaultAssetRoots() {
    // Starts from the running executable, so the working directory has no effect. Installed as
    // /usr/bin/quendrix, it yields /usr/share/quendrix.
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    if (fs::exists(folder / "generated")) {
        return {folder / "authored", folder / "generated"};
    }
    return {folder.parent_path() / "share/quendrix"};
}

glm::ivec2 ParseSize(const std::string& text) {
    constexpr int kShortestSide = 64;
    constexpr int kLongestSide = 8192;
    const size_t cross = text.find('x');
    const glm::ivec2 size(engine::ParseInteger<int>(text.substr(0, cross)).value_or(0),
                          engine::ParseInteger<int>(text.substr(cross + 1)).value_or(0));
    // Without an 'x', both substrings are the whole text, since npos + 1 wraps to 0, and "540"
    // would pass as 540x540 but for the first test. A side that is no number becomes 0, which
    // clamping raises to 64; a size that clamping changes is refused.
    if (cross == std::string::npos || size != glm::clamp(size, kShortestSide, kLongestSide)) {
        throw CLI::ValidationError("--size", "expected a width and a height such as 540x960, each from 64 to 8192");
    }
    return size;
}

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
    Options options{.dataDirectory = DefaultDataDirectory(),
                    .assetRoots = DefaultAssetRoots(),
                    .seed = std::random_device()(),
                    .culture = engine::Culture::FromEnvironment()};

    CLI::App parser("Quendrix: a football game of ragdoll brawls.", "quendrix");
    parser.set_version_flag("--version", "Quendrix " QUENDRIX_VERSION);
    parser.add_option("--data-dir", options.dataDirectory, "Keep the saves in this folder")->type_name("DIR");
    parser.add_option("--seed", options.seed, "Start chance from this number")->type_name("N");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.windowSize = ParseSize(text); }, "Size the window")
        ->type_name("WxH");
    parser.add_option("--frame-log", options.frameLog, "Write what each frame took and did to this file")
        ->type_name("FILE");
    AddServerOptions(parser, options);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // The ValidationError from ParseSize is a ParseError too, so a bad --size ends here like
        // any other complaint.
        return parser.exit(error);
    }
    return options;
}

} // namespace quendrix::app
