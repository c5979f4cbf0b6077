/*
 * Turns country codes into flag sprites, using a list of picture names that Describe gathers and
 * that lookups and random picks then read.
 */
#include "leaderboards/country_flags_container.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace quendrix::leaderboards {

void CountryFlagsContainer::Describe(engine::Fields& fields) {
    fields.Required("defaultFlag", _defaultFlag);
    fields.Required("folder", _folder);
    // Needs _folder, so it comes after that field is read. The binary search in GetFlag relies on
    // these names arriving in ascending order.
    for (const std::string& file : engine::Assets::List("pictures/" + _folder, ".png")) {
        // Without a slash, rfind gives npos, and npos + 1 is 0, so the whole name is kept.
        _codes.push_back(file.substr(file.rfind('/') + 1));
    }
}

engine::SpritePtr CountryFlagsContainer::GetFlag(std::string_view code) const {
    if (code.empty()) {
        engine::Log::Warning("Country Code is NULL or EMPTY!!!");
        code = "NaN";
    }
    // The code is another player's word, so only a listed one may become part of a path.
    return std::ranges::binary_search(_codes, code) ? engine::Sprite::Load(_folder + "/" + std::string(code))
                                                    : _defaultFlag;
}

std::string CountryFlagsContainer::GetRandomCountryCode() const {
    return engine::Random().Pick(_codes);
}

} // namespace quendrix::leaderboards
