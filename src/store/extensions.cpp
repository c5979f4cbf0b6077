#include "store/extensions.h"

#include <algorithm>
#include <initializer_list>

#include <fmt/format.h>

#include "engine/text/localization.h"
#include "player/config/game_config.h"

namespace quendrix::store {
namespace {

Extensions::Bonus FirstAboveZero(std::initializer_list<Extensions::Bonus> bonuses) {
    const auto* found = std::ranges::find_if(bonuses, [](const Extensions::Bonus& bonus) { return bonus.value > 0; });
    return found != bonuses.end() ? *found : Extensions::Bonus{"Error", 0};
}

} // namespace

Extensions::Bonus Extensions::GetBonus(const progression::SetBonuses& bonuses) {
    if (player::GameConfig::Instance().NewUpgradeSystemEnabled) {
        return FirstAboveZero({{"StrengthBonus", std::max(bonuses.StrengthBonus, bonuses.ShootingPowerBonus)},
                               {"SpeedBonus", std::max(bonuses.SpeedBonus, bonuses.AgilityBonus)},
                               {"IncomeBonus", bonuses.IncomeBonus}});
    }
    return FirstAboveZero({{"AgilityBonus", bonuses.AgilityBonus},
                           {"StrengthBonus", bonuses.StrengthBonus},
                           {"ShootBonus", bonuses.ShootingPowerBonus},
                           {"SpeedBonus", bonuses.SpeedBonus},
                           {"IncomeBonus", bonuses.IncomeBonus}});
}

std::string Extensions::FontSize(std::string_view value, int size) {
    return IsRTLLanguage(engine::Localization::LanguageCode()) ? std::string(value)
                                                               : fmt::format("<size={}>{}</size>", size, value);
}

} // namespace quendrix::store
