/*
 * Finds a nationality by its language code, and rebuilds the flag table from the listed pictures
 * at each enable.
 */
#include "screens/language_controller.h"

#include "engine/assets/assets.h"

namespace quendrix::screens {

player::Nationality LanguageController::GetNationalityByCode(std::string_view code) const {
    const auto entry = std::ranges::find(_countryCodes, code, &CountryCodeDictionary::Entry::second);
    return entry != _countryCodes.end() ? entry->first : player::Nationality{};
}

void LanguageController::PopulateCountryFlags() {
    const std::string pictures = "pictures/";
    _countryFlags.Clear();
    for (const std::string& path : engine::Assets::List(pictures + "UI/Languages", ".png")) {
        // The listed paths start with "pictures/" and Load takes them without it:
        // "pictures/UI/Languages/en.png" becomes "UI/Languages/en.png".
        const engine::SpritePtr flag = engine::Sprite::Load(path.substr(pictures.size()));
        _countryFlags.Add(flag->name, flag);
    }
}

} // namespace quendrix::screens
