#pragma once

#include "player/records/item_data.h"

namespace quendrix::progression {

/// Once for each player, writes the items that their level has earned into the unlocked lists, without any event.
class LevelUnlocksMigration {
public:
    static void Migrate();
    static void MigrateCustomizationsOfType(player::CustomizationTypes kind);
    /// True for a kind that has no unlocked list.
    static bool IsPersisted(player::CustomizationTypes kind, int id);
    static void PersistUnlockedItem(player::CustomizationTypes kind, int id);
};

} // namespace quendrix::progression
