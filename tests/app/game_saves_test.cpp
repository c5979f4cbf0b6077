/*
 * Runs whole games on a temporary data directory to check that saves last from one run to the next
 * and that two games cannot share a folder. Each game gets a virtual clock and is told to quit
 * before the next one is made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/net/in_process_network.h"
#include "engine/storage/directory_lock.h"
#include "engine/storage/preferences.h"
#include "support/test_paths.h"

namespace quendrix::app {
namespace {

TEST(GameSaves, OutlastTheRunInTheDataDirectory) {
    const support::TemporaryDirectory saves;
    // These nested folders do not exist yet, so the game has to create them.
    const Options options{.dataDirectory = saves.Path() / "made/on/demand", .assetRoots = support::GameAssetRoots()};

    // The first run finds no value and reads 0, then stores 1 for the second run to find. The game
    // is destroyed at the end of each pass, before the next opens the same folder.
    for (const int earlierRuns : {0, 1}) {
        Game game(options, std::make_shared<engine::VirtualClock>());
        // Installed before Start, so that the check after it can tell whether the game kept this
        // network or put in its own.
        const engine::Network& network = engine::Network::Use<engine::InProcessNetwork>();
        game.Start();
        EXPECT_EQ(&engine::Network::Current(), &network) << "a network provided beforehand stays";

        EXPECT_EQ(engine::Preferences::Plain().GetInt("runs"), earlierRuns);
        engine::Preferences::Plain().SetInt("runs", earlierRuns + 1);
        game.Application().Quit();
    }
}

TEST(GameSaves, ASecondGameOnTheFolderIsRefusedInTheDevicesLanguage) {
    const support::TemporaryDirectory saves;
    // Stands for the first game and holds the folder for the whole test, so each attempt below is
    // refused.
    const engine::DirectoryLock first(saves.Path());
    // German and Japanese have their own message. French and Arabic devices get the English one.
    const std::vector<std::pair<const char*, const char*>> cultures{{"de-DE", "Quendrix läuft bereits."},
                                                                    {"ja-JP", "Quendrixはすでに起動しています。"},
                                                                    {"fr-FR", "Quendrix is already"},
                                                                    {"ar-EG", "Quendrix is already"}};
    for (const auto& [culture, opening] : cultures) {
        Game game({.dataDirectory = saves.Path(),
                   .assetRoots = support::GameAssetRoots(),
                   .culture = engine::Culture(culture)},
                  std::make_shared<engine::VirtualClock>());
        try {
            game.OpenSaves();
            // Reached only if opening the saves did not throw.
            ADD_FAILURE() << culture << ": the folder was opened twice";
        } catch (const StartRefused& refused) {
            // The exception's own text is the same English for every culture. Only the message for
            // the player follows the device's language.
            EXPECT_THAT(refused.what(), testing::HasSubstr("Another instance is already using"));
            EXPECT_THAT(refused.ForThePlayer(), testing::StartsWith(opening)) << culture;
        }
        game.Application().Quit();
    }
}

} // namespace
} // namespace quendrix::app
