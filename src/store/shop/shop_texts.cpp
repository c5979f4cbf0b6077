/*
 * Turns a catalogue pack into what the shop shows of it, its bonus lines and its ball, and
 * resolves an offer's store id to the pack that it sells.
 */
#include "store/shop/shop_texts.h"

#include "engine/text/localization.h"
#include "engine/values/number_text.h"
#include "player/config/game_config.h"
#include "player/config/iap_products.h"
#include "player/player_data.h"
#include "store/extensions.h"
#include "store/premium_shop_controller.h"

namespace quendrix::store {

using Ids = player::IapProductTypes;

BonusTexts BonusTextsOf(const VipPackData& pack) {
    const Extensions::Bonus bonus = Extensions::GetBonus(pack.SetBonuses);
    // The bonus is stored as a fraction and shown as a percentage: 0.25 becomes 25. Its label
    // chooses the translation keys, which end in 1 for the upper line and 2 for the lower.
    const engine::TextTable values{{"Bonus", engine::FormatGeneral(bonus.value * 100)}};
    return {engine::Localization::Translate("PremiumShop/" + bonus.label + "1", values),
            engine::Localization::Translate("PremiumShop/" + bonus.label + "2", values)};
}

engine::SpritePtr BallIcon(const VipPackData& pack) {
    for (const progression::CustomizationItemData* item : pack.Customizations) {
        if (item->ItemType == player::CustomizationTypes::Ball) {
            return item->Icon.Get();
        }
    }
    return nullptr;
}

const VipPackData* OfferedPack(std::string_view offerId) {
    const VipItems& group = PremiumShopController::GetVipItemGroup();
    const auto& mapped = player::GameConfig::Instance().OfferIdToPackIdDictionary;
    // The configured table comes first, so it can redirect the built-in ids below as well. If it
    // names a pack that the group lacks, the result is null and the built-in ids are not tried.
    if (const auto found = mapped.find(std::string(offerId)); found != mapped.end()) {
        return group.GetVipItemById(found->second);
    }
    if (offerId == Ids::EquipmentSantaOffer) {
        return group.GetVipItemById(Ids::EquipmentPackSanta);
    }
    if (offerId == Ids::EquipmentHalloweenOffer) {
        return group.GetVipItemById(Ids::EquipmentPackHalloween);
    }
    // Of the built-in offers only this one depends on the player's region.
    if (offerId == Ids::EquipmentOffer1) {
        return &group.GetRegionalItem(player::PlayerData::Instance().PlayerRegion());
    }
    return nullptr;
}

} // namespace quendrix::store
