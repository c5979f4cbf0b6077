#pragma once

#include "engine/core/event.h"
#include "progression/customization/customizations_set.h"

namespace quendrix::match {
struct TeamData;
}

namespace quendrix::progression {

/// Tells when a jersey, a hat and a ball are those of one VIP pack. Every query gives the empty set until it is active.
class SetController {
public:
    /// Call after the premium shop's own; without that, sets stay off.
    static void Initialize();
    static void Dispose();
    static bool Active();
    static bool Enabled();

    /// With whether the player now shows a pack's set.
    static engine::Event<bool>& PlayerSetChanged();
    static void CheckAndSetPlayerSet();

    /// Items that are being tried on count in place of those worn.
    static CustomizationsSet GetPlayerSet();
    static CustomizationsSet GetTeamSet(const match::TeamData& team);
    /// Here and below, with no ball the jersey and the hat decide alone.
    static CustomizationsSet GetSet(const UniformItemData* uniform, const HatItemData* hat, const BallItemData* ball);
    /// Also true for items that are all outside any pack.
    static bool HasSetEquipped(const UniformItemData* uniform, const HatItemData* hat, const BallItemData* ball);
    static SetBonuses GetBonuses(const UniformItemData* uniform, const HatItemData* hat, const BallItemData* ball);
};

} // namespace quendrix::progression
