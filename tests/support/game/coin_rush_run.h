#pragma once

#include "engine/core/math.h"
#include "support/game/game_test.h"

namespace quendrix::coinrush {
class CoinRushCharacterBehaviour;
class CoinRushController;
} // namespace quendrix::coinrush

namespace quendrix::support {

/// Launches on the last match that level 5 asks for, wins it, closes the level's rewards and waits until the result
/// panel offers the run. The preset runs after the level is set.
void WinTheOfferOfARun(GameTest& game, const GameTest::Preset& preset = {});

/// The run's nearest bot that is out and still on its feet; none once every bot is down.
const coinrush::CoinRushCharacterBehaviour* NearestStandingBot(const coinrush::CoinRushController& run,
                                                               const coinrush::CoinRushCharacterBehaviour& player);

/// Where a thumb held at `press` drags to run the player at its prey, as the main camera shows the two.
engine::Vec2 DragTowards(const engine::Vec2& press, const coinrush::CoinRushCharacterBehaviour& player,
                         const coinrush::CoinRushCharacterBehaviour& prey);

} // namespace quendrix::support
