#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "foundation/singletons/singleton_behaviour.h"

namespace quendrix::progression {

/// The flags of the tournament teams. A team's name is that of its flag: "brazil", "south korea".
class CountryFlags {
public:
    void Describe(engine::Fields& fields);

    /// `name` is in lower case. The default flag when no team has it.
    const engine::SpritePtr& GetSprite(std::string_view name) const;
    /// Takes every picture of "UI/Countries" as a team.
    void GetCountries();
    std::vector<std::string> Names() const;

    std::vector<engine::SpritePtr> TournamentCountries;

private:
    engine::SpritePtr _defaultFlag;
};

class TournamentCountryFlagsController final : public foundation::SingletonBehaviour<TournamentCountryFlagsController> {
public:
    void Describe(engine::Fields& fields) override;

    const progression::CountryFlags& CountryFlags() const { return *_tournamentCountryFlags; }

private:
    std::shared_ptr<const progression::CountryFlags> _tournamentCountryFlags;
};

} // namespace quendrix::progression
