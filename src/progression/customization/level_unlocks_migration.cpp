/*
 * Adds the items that the player's level has already earned to the unlocked lists, then sets a
 * flag in the record so that later calls return at once. The controller must be initialized
 * before: until then its lists are empty, and the flag would be set with nothing written.
 */
#include "progression/customization/level_unlocks_migration.h"

#include "progression/customization/customization_controller.h"
#include "progression/customization/unlocked_ids.h"

namespace quendrix::progression {

using player::CustomizationTypes;
using player::PlayerData;

void LevelUnlocksMigration::Migrate() {
    if (PlayerData::Instance().LevelUnlocksMigrationComplete()) {
        return;
    }
    for (int kind = 0; kind <= static_cast<int>(CustomizationTypes::Pack); ++kind) {
        MigrateCustomizationsOfType(static_cast<CustomizationTypes>(kind));
    }
    PlayerData::Instance().SetLevelUnlocksMigrationComplete(true);
}

void LevelUnlocksMigration::MigrateCustomizationsOfType(CustomizationTypes kind) {
    for (const CustomizationItemData* item : CustomizationController::Instance()->CustomizationItemCollection(kind)) {
        // The item's own level counts as reached: at level 5, items of level 5 are included.
        if (CustomizationController::CheckRequirementType(*item) && item->Level <= PlayerData::Instance().Level() &&
            !IsPersisted(kind, item->Id)) {
            PersistUnlockedItem(kind, item->Id);
        }
    }
}

bool LevelUnlocksMigration::IsPersisted(CustomizationTypes kind, int id) {
    const auto* ids = UnlockedIds(kind);
    // Without a list there is nothing to write, so the loop passes over such a kind.
    return ids == nullptr || ids->Contains(id);
}

void LevelUnlocksMigration::PersistUnlockedItem(CustomizationTypes kind, int id) {
    if (auto* ids = UnlockedIds(kind)) {
        ids->Add(id);
    }
}

} // namespace quendrix::progression
