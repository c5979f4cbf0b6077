#pragma once

#include "player/player_data.h"

namespace quendrix::progression {

/// The player's live list of owned items of that kind. Null for environments and packs, which have none.
inline foundation::ObservableList<int>* UnlockedIds(player::CustomizationTypes kind) {
    const player::PlayerData& record = player::PlayerData::Instance();
    switch (kind) {
        case player::CustomizationTypes::Hat: return &record.UnlockedHats();
        case player::CustomizationTypes::Jersey: return &record.UnlockedUniforms();
        case player::CustomizationTypes::Ball: return &record.UnlockedBalls();
        case player::CustomizationTypes::Stadium: return &record.UnlockedFields();
        default: return nullptr;
    }
}

} // namespace quendrix::progression
