/*
 * Brings up the real game for tests that inspect it, and can build its screens ahead of use.
 */
#include "support/game/started_game.h"

#include "engine/net/in_process_network.h"
#include "navigation/nav.h"
#include "support/test_paths.h"

namespace quendrix::support {

using navigation::Nav;

StartedGame::StartedGame() : _game({.assetRoots = GameAssetRoots()}, std::make_shared<engine::VirtualClock>()) {
    // Chosen before Start, so that whatever starting requests already goes through it.
    engine::Network::Use<engine::InProcessNetwork>();
    _game.Start();
}

void StartedGame::BuildEveryScreen() {
    Nav::Panel()->BuildAll();
    Nav::Popup()->BuildAll();
    Nav::Overlay()->BuildAll();
}

} // namespace quendrix::support
