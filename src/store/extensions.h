#pragma once

#include <string>
#include <string_view>

#include "progression/customization/customizations_set.h"

namespace quendrix::store {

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
};

} // namespace quendrix::store
