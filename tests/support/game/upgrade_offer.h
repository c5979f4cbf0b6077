#pragma once

#include "support/game/game_test.h"

namespace quendrix::support {

/// Launches a player who has played five matches without buying an upgrade, with every upgrade at level 1, loses the
/// next match, levels up to 8 and goes home, where the free upgrade is offered for a video. The preset runs first.
void LoseIntoTheOfferOfAnUpgrade(GameTest& game, const GameTest::Preset& preset);

} // namespace quendrix::support
