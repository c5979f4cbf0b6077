/*
 * Plays the game through a lost match up to the moment when RewardedUpgradePopup shows.
 */
#include "support/game/upgrade_offer.h"

#include "player/stat_keys.h"

namespace quendrix::support {

void LoseIntoTheOfferOfAnUpgrade(GameTest& game, const GameTest::Preset& preset) {
    game.Launch([&](GameTest::PlayerData& record) {
        preset(record);
        // Written after the preset, so these values win over its own.
        record.SetPlayedMatchCountWithoutUpgrade(5);
        for (const auto& level : {player::StatKeys::SpeedUpgradeLevel, player::StatKeys::ShootingPowerUpgradeLevel,
                                  player::StatKeys::StrengthUpgradeLevel, player::StatKeys::IncomeUpgradeLevel}) {
            level.Set(1);
        }
    });
    game.KickOff();
    game.Lose();
    // Raised between the defeat and the way home, so the match itself is played at the earlier
    // level.
    GameTest::Record().SetLevel(8);
    game.Tap("GameOverPanel/Home");
    game.WaitForPopup("RewardedUpgradePopup");
}

} // namespace quendrix::support
