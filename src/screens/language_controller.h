#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "foundation/collections/serializable_dictionary.h"
#include "foundation/singletons/singleton_behaviour.h"
#include "player/names/name_controller.h"

namespace quendrix::screens {

/// Pairs nationalities with the interface's languages, and holds the languages' flags.
class LanguageController final : public foundation::SingletonBehaviour<LanguageController> {
public:
    using CountryCodeDictionary = foundation::SerializableDictionary<player::Nationality, std::string>;
    using FlagDictionary = foundation::Dictionary<std::string, engine::SpritePtr>;

    void Describe(engine::Fields& fields) override { fields.Required("countryCodes", _countryCodes); }

    const CountryCodeDictionary& CountryCodes() const { return _countryCodes; }
    /// The first with exactly this language code; the first of all nationalities when none has it.
    player::Nationality GetNationalityByCode(std::string_view code) const;

    /// By language code.
    const FlagDictionary& CountryFlags() const { return _countryFlags; }
    void PopulateCountryFlags();

private:
    void OnEnable() override { PopulateCountryFlags(); }

    CountryCodeDictionary _countryCodes;
    FlagDictionary _countryFlags;
};

} // namespace quendrix::screens
