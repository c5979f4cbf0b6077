/*
 * Turns progression data into what the premium shop displays: a single bonus for a set, sized
 * text, and packs as lists of products. Both pack conversions build their entries with ItemProduct
 * and CoinProduct, so they list the same products in the same order and differ in coin amount and
 * pictures.
 */
#include "store/extensions.h"

#include <algorithm>
#include <initializer_list>

#include <fmt/format.h>

#include "engine/text/localization.h"
#include "player/config/game_config.h"
#include "store/vip_items.h"

namespace quendrix::store {
namespace {

using player::CustomizationTypes;

const char* ProductTypeOf(CustomizationTypes kind) {
    switch (kind) {
        case CustomizationTypes::Hat: return ProductTypes::Hat;
        case CustomizationTypes::Jersey: return ProductTypes::Uniform;
        case CustomizationTypes::Ball: return ProductTypes::Ball;
        default: return "";
    }
}

// An item is always a single piece, identified by its number written as text.
PremiumPurchaseProductMetadata ItemProduct(const progression::CustomizationItemData& item) {
    PremiumPurchaseProductMetadata product;
    product.id = std::to_string(item.Id);
    product.type = ProductTypeOf(item.ItemType);
    product.amount = 1;
    return product;
}

PremiumPurchaseProductMetadata CoinProduct(int amount) {
    PremiumPurchaseProductMetadata product;
    product.type = ProductTypes::Coin;
    product.amount = amount;
    return product;
}

// Order decides, not size: the first positive bonus wins even if a later one is larger. The result
// is a copy, so it outlives the list.
Extensions::Bonus FirstAboveZero(std::initializer_list<Extensions::Bonus> bonuses) {
    const auto* found = std::ranges::find_if(bonuses, [](const Extensions::Bonus& bonus) { return bonus.value > 0; });
    return found != bonuses.end() ? *found : Extensions::Bonus{"Error", 0};
}

} // namespace

Extensions::Bonus Extensions::GetBonus(const progression::SetBonuses& bonuses) {
    if (player::GameConfig::Instance().NewUpgradeSystemEnabled) {
        // This system folds five bonuses into three. With a strength of 0.05 and a shooting power
        // of 0.1, the result is "StrengthBonus" with 0.1.
        return FirstAboveZero({{"StrengthBonus", std::max(bonuses.StrengthBonus, bonuses.ShootingPowerBonus)},
                               {"SpeedBonus", std::max(bonuses.SpeedBonus, bonuses.AgilityBonus)},
                               {"IncomeBonus", bonuses.IncomeBonus}});
    }
    // With a strength of 0.05 and a speed of 0.2, and no agility, the result is "StrengthBonus"
    // with 0.05.
    return FirstAboveZero({{"AgilityBonus", bonuses.AgilityBonus},
                           {"StrengthBonus", bonuses.StrengthBonus},
                           {"ShootBonus", bonuses.ShootingPowerBonus},
                           {"SpeedBonus", bonuses.SpeedBonus},
                           {"IncomeBonus", bonuses.IncomeBonus}});
}

// A value of "+10%" at size 40 becomes "<size=40>+10%</size>", and stays "+10%" when the language
// code is "ar".
std::string Extensions::FontSize(std::string_view value, int size) {
    return IsRTLLanguage(engine::Localization::LanguageCode()) ? std::string(value)
                                                               : fmt::format("<size={}>{}</size>", size, value);
}

PremiumPurchaseProductPack Extensions::ToProductPack(const VipPackData& pack,
                                                     const SpriteGetterDelegate& spriteGetter) {
    const player::GameConfig& config = player::GameConfig::Instance();
    PremiumPurchaseProductPack converted{.id = pack.PackId, .price = config.PSOfferPrice};
    for (const progression::CustomizationItemData* item : pack.Customizations) {
        converted.Products.push_back({.Metadata = ItemProduct(*item), .ProductSprite = item->Icon.Get()});
    }
    converted.Products.push_back({.Metadata = CoinProduct(config.PSOfferCoin),
                                  .ProductSprite = spriteGetter ? spriteGetter(ProductTypes::Coin, "") : nullptr});
    return converted;
}

PremiumPurchaseProductPackMetadata Extensions::ToProductPackMetadata(const VipPackData& pack) {
    PremiumPurchaseProductPackMetadata converted;
    converted.id = pack.PackId;
    converted.price = player::GameConfig::Instance().PSOfferPrice;
    for (const progression::CustomizationItemData* item : pack.Customizations) {
        converted.products.push_back(ItemProduct(*item));
    }
    // The coin entry stays in the list with an amount of zero, so a pack of three items still
    // yields four products.
    converted.products.push_back(CoinProduct(0));
    return converted;
}

} // namespace quendrix::store
