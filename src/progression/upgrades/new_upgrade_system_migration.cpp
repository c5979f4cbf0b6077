/*
 * Rescales the stored upgrade levels when the configured upgrade system changes, and marks
 * tutorials as done for players who already have upgrades. A flag in the player's record tells
 * which unit the levels are in, and FollowSwitch compares it with the configuration, doing nothing
 * when the two agree.
 */
#include "progression/upgrades/new_upgrade_system_migration.h"

#include "engine/core/log.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/tutorials/tutorial_controller.h"
#include "progression/upgrades/upgrade_kinds.h"

namespace quendrix::progression {

using player::PlayerData;

void NewUpgradeSystemMigration::FollowSwitch() {
    const bool isOn = player::GameConfig::Instance().NewUpgradeSystemEnabled;
    const bool isMigrated = PlayerData::Instance().NewUpgradeSystemMigrationComplete();
    if (isOn && !isMigrated) {
        Migrate();
    } else if (!isOn && isMigrated) {
        Revoke();
    }
}

void NewUpgradeSystemMigration::Migrate() {
    for (const UpgradeKind* kind : kUpgradeKinds) {
        // Multiplied in 64 bits, so that a large level does not overflow before SaturatedLevel
        // receives it. At 5 new levels for one, level 3 becomes 15.
        kind->stat.Set(SaturatedLevel(std::int64_t{kind->stat.Get()} * kind->newLevelsForOne));
    }
    engine::Log::Info("<color=yellow> New upgrade levels migration completed </color>");
    // Must change together with the levels: Migrate does not check the flag itself, and with it
    // unset FollowSwitch would multiply them again.
    PlayerData::Instance().SetNewUpgradeSystemMigrationComplete(true);
}

void NewUpgradeSystemMigration::Revoke() {
    for (const UpgradeKind* kind : kUpgradeKinds) {
        // Integer division: at 5 for one, level 17 becomes 3 and the remaining 2 steps are
        // dropped.
        kind->stat.Set(kind->stat.Get() / kind->newLevelsForOne);
    }
    engine::Log::Info("<color=yellow> Old upgrade levels migration completed </color>");
    PlayerData::Instance().SetNewUpgradeSystemMigrationComplete(false);
}

void NewUpgradeSystemMigration::MigrateTutorials() {
    PlayerData& record = PlayerData::Instance();
    if (!record.NewUpgradeSystemTutorialsMigrationComplete() &&
        std::ranges::any_of(kUpgradeKinds, [](const UpgradeKind* kind) { return kind->stat.Get() > 0; })) {
        TutorialController::MarkAllTutorialsCompleted();
        record.SetNewUpgradeSystemTutorialsMigrationComplete(true);
    }
}

} // namespace quendrix::progression
