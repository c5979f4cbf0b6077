/*
 * Turns a level-up into a lootbox popup. The level selects a tier table, a random draw selects the
 * tier, and a random pick among the viable lootables selects the content, which is fixed before
 * the popup is registered. The steps are static and share the loot data of the single instance, so
 * that instance must exist before a box is drawn.
 */
#include "progression/lootboxes/lootbox_controller.h"

#include "ads/zan_ad.h"
#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "foundation/network/internet_connection_controller.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "screens/level_bar/level_bar_element.h"
#include "screens/rewards/lootbox_popup.h"

namespace quendrix::progression {
namespace {

constexpr int kFirstBoxTier = 2;

} // namespace

void LootboxController::Describe(engine::Fields& fields) {
    fields.Required("lootData", _lootData);
}

void LootboxController::Initialize() {
    // Unsubscribing first keeps a repeated start from giving two boxes for one level-up.
    screens::LevelBarElement::LevelUp().Unsubscribe(&LootboxController::OnLevelUp);
    screens::LevelBarElement::LevelUp().Subscribe(&LootboxController::OnLevelUp);
    player::GameConfig::Instance().LootboxesDisabled().Unsubscribe(&LootboxController::Dispose);
    player::GameConfig::Instance().LootboxesDisabled().Subscribe(&LootboxController::Dispose);
}

void LootboxController::Dispose() {
    screens::LevelBarElement::LevelUp().Unsubscribe(&LootboxController::OnLevelUp);
    player::GameConfig::Instance().LootboxesDisabled().Unsubscribe(&LootboxController::Dispose);
}

const LootData& LootboxController::Data() {
    return *Instance()->_lootData;
}

void LootboxController::GiveRandomLoot() {
    // On reaching level 6 the table of level 5 applies; the lower bound of 1 keeps the first level
    // on a valid table.
    int tier = GetRandomTier(std::max(player::PlayerData::Instance().Level() - 1, 1));
    // This also lifts the -1 of a level without a range, so the first box does not depend on the
    // tables.
    if (tier <= 1 && !player::PlayerData::Instance().OpenedFirstLootbox()) {
        tier = kFirstBoxTier;
    }
    GiveRandomLootForTier(tier);
}

int LootboxController::GetRandomTier(int playerLevel) {
    const std::vector<TierEntry> tiers = Data().GetTiers(playerLevel);
    const float draw = engine::Random().Value();
    for (std::size_t index = 0; index < tiers.size(); ++index) {
        // The last entry takes whatever is left: with thresholds 0.5, 0.8 and 0.9, a draw of 0.6
        // gives the second tier and 0.95 the third.
        if (index + 1 == tiers.size() || draw < tiers[index].Probablity) {
            return tiers[index].Tier;
        }
    }
    return -1;
}

void LootboxController::GiveRandomLootForTier(int tier) {
    LootableList candidates = Data().GetViableLootableFromTier(tier);
    if (!candidates.empty()) {
        // The box keeps the tier asked for, even when the search had to take its content from
        // another tier.
        GiveLootbox(tier, engine::Random().Pick(candidates));
    }
}

void LootboxController::GiveLootbox(int tier, const LootablePtr& lootable) {
    const bool enforceAd =
        ads::ZanAd::Instance()->IsRewardedVideoReady() ||
        foundation::InternetConnectionController::InternetReachability() == engine::NetworkReachability::NotReachable;
    navigation::Nav::Popup()->Register(std::make_shared<screens::LootboxPopupParams>(enforceAd, tier, lootable));
}

} // namespace quendrix::progression
