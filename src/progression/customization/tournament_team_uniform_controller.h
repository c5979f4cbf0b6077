#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace quendrix::progression {

struct TournamentTeamData {
    std::string TournamentTeamName;
    int CustomizationItemId = -1;
};

/// Lends the player the jersey of their tournament team, for as long as they stay in that team.
class TournamentTeamUniformController final : public engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    void OnPlayerTeamChanged();
    void CacheTeamDatas();
    std::optional<TournamentTeamData> GetTeamData(const std::string& teamName) const;
    static void TryChangeUniform(int customizationItemId);
    static void LockOldTeamJersey();

    std::vector<TournamentTeamData> _tournamentTeamData;
};

} // namespace quendrix::progression
