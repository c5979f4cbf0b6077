#pragma once

#include <string>
#include <string_view>

#include "progression/customization/customizations_set.h"
#include "store/premium_products.h"

namespace quendrix::store {

struct VipPackData;

/// Text helpers of the premium shop.
class Extensions {
public:
    struct Bonus {
        /// The stem of its terms, under "PremiumShop/". "Error" when there is no bonus.
        std::string label;
        /// A fraction.
        float value = 0;

        bool operator==(const Bonus&) const = default;
    };

    /// The one bonus that stands for a set on screens, named as the upgrade system in use names it.
    static Bonus GetBonus(const progression::SetBonuses& bonuses);
    /// Wraps the text in a size tag, except in a right-to-left language.
    static std::string FontSize(std::string_view value, int size);
    static bool IsRTLLanguage(std::string_view code) { return code == "ar" || code == "he"; }

    /// The pack's items, then its coins: as many as an offer gives, with the getter's coin picture.
    static PremiumPurchaseProductPack ToProductPack(const VipPackData& pack, const SpriteGetterDelegate& spriteGetter);
    /// The same without pictures, and with no coins: a pack bought by itself brings none.
    static PremiumPurchaseProductPackMetadata ToProductPackMetadata(const VipPackData& pack);
};

} // namespace quendrix::store
