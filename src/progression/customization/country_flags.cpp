/*
 * Finds a tournament team's flag by name. The flags come from the described fields or, when the
 * list is not given there, from the pictures under UI/Countries.
 */
#include "progression/customization/country_flags.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/values/culture.h"

namespace quendrix::progression {

void CountryFlags::Describe(engine::Fields& fields) {
    fields.Required("defaultFlag", _defaultFlag);
    if (!fields.Optional("tournamentCountries", TournamentCountries)) {
        GetCountries();
    }
}

const engine::SpritePtr& CountryFlags::GetSprite(std::string_view name) const {
    const auto found = std::ranges::find_if(TournamentCountries, [&](const engine::SpritePtr& flag) {
        // Only the flag's name is lowered: for a flag named "Brazil", "brazil" matches and
        // "Brazil" does not.
        return engine::Culture::Invariant().ToLower(flag->name) == name;
    });
    return found != TournamentCountries.end() ? *found : _defaultFlag;
}

void CountryFlags::GetCountries() {
    constexpr std::string_view kRoot = "pictures/";
    TournamentCountries.clear();
    for (const std::string& file : engine::Assets::List(std::string(kRoot) + "UI/Countries", ".png")) {
        // Drops the root from the path: "pictures/UI/Countries/x.png" is loaded as
        // "UI/Countries/x.png".
        TournamentCountries.push_back(engine::Sprite::Load(file.substr(kRoot.size())));
    }
}

std::vector<std::string> CountryFlags::Names() const {
    std::vector<std::string> names;
    // Names keep their case, so lower one before giving it to GetSprite.
    std::ranges::transform(TournamentCountries, std::back_inserter(names), &engine::Sprite::name);
    return names;
}

void TournamentCountryFlagsController::Describe(engine::Fields& fields) {
    fields.Required("tournamentCountryFlags", _tournamentCountryFlags);
}

} // namespace quendrix::progression
