#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/net/in_process_network.h"
#include "engine/storage/preferences.h"
#include "support/test_paths.h"

namespace quendrix::app {
namespace {

TEST(GameSaves, OutlastTheRunInTheDataDirectory) {
    const support::TemporaryDirectory saves;
    const Options options{.dataDirectory = saves.Path() / "made/on/demand", .assetRoots = support::GameAssetRoots()};

    for (const int earlierRuns : {0, 1}) {
        Game game(options, std::make_shared<engine::VirtualClock>());
        const engine::Network& network = engine::Network::Use<engine::InProcessNetwork>();
        game.Start();
        EXPECT_EQ(&engine::Network::Current(), &network) << "a network provided beforehand stays";

        EXPECT_EQ(engine::Preferences::Plain().GetInt("runs"), earlierRuns);
        engine::Preferences::Plain().SetInt("runs", earlierRuns + 1);
        game.Application().Quit();
    }
}

} // namespace
} // namespace quendrix::app
