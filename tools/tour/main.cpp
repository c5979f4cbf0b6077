// Draws every screen of the game to pictures, as a player reaches it; see tour.h. Takes --pictures DIR and
// --language CODE, and hands the rest to the test framework (--gtest_filter=Menu.* draws only some stops).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/test_paths.h"
#include "tour/direct_stops.h"
#include "tour/tour.h"

namespace {

bool IsListed(const std::string& language) {
    std::ifstream list(quendrix::support::SourceDirectory() / "assets/terms/languages.yaml");
    const std::string text{std::istreambuf_iterator<char>(list), {}};
    return text.find(fmt::format("{{code: {},", language)) != std::string::npos;
}

} // namespace

int main(int argc, char** argv) {
    using quendrix::tour::Choices;
    std::filesystem::path pictures = "build/tour";
    std::vector<char*> rest{argv[0]};
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        const auto value = [&](std::string_view option) -> std::optional<std::string> {
            if (argument.starts_with(fmt::format("{}=", option))) {
                return std::string(argument.substr(option.size() + 1));
            }
            if (argument == option && index + 1 < argc) {
                return std::string(argv[++index]);
            }
            return std::nullopt;
        };
        if (const auto folder = value("--pictures")) {
            pictures = *folder;
        } else if (const auto language = value("--language")) {
            Choices().language = *language;
        } else {
            rest.push_back(argv[index]);
        }
    }
    if (!IsListed(Choices().language)) {
        fmt::print(stderr, "quendrix_tour: '{}' is not a language of assets/terms/languages.yaml\n",
                   Choices().language);
        return EXIT_FAILURE;
    }
    const std::filesystem::path folder = std::filesystem::absolute(pictures / Choices().language);
    std::filesystem::create_directories(folder);
    setenv("QUENDRIX_PICTURES", folder.c_str(), 1);

    int count = static_cast<int>(rest.size());
    // The framework moves the rest down over its own flags, and the closing null with them.
    rest.push_back(nullptr);
    testing::InitGoogleTest(&count, rest.data());
    quendrix::tour::RegisterDirectStops();
    const int result = RUN_ALL_TESTS();
    fmt::print("The pictures are in {}\n", folder.string());
    return result;
}
