#pragma once

#include "app/game.h"

namespace quendrix::support {

/// The real game, started in this process on a virtual clock and the in-process network, for tests that look at
/// what it has loaded rather than play it.
class StartedGame {
public:
    StartedGame();

    /// Builds every screen of the panel, popup and overlay managers, which the game otherwise builds only as each
    /// one opens.
    static void BuildEveryScreen();

private:
    app::Game _game;
};

} // namespace quendrix::support
