#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "match/teams/team_data.h"
#include "player/records/player_profile.h"

namespace quendrix::match {

/// Makes the player's side and the opponents.
class TeamDataFactory {
public:
    /// In rank order; an entry that could not be read is empty.
    using Ranking = std::vector<std::optional<player::PlayerProfile>>;

    /// What the factory asks of the leaderboards, which hand it over when they start.
    struct Boards {
        /// Empty while there is no League board, or it has no ranking yet.
        std::function<Ranking()> leagueRanking = [] { return Ranking(); };
        std::function<std::optional<std::string>()> region = [] { return std::nullopt; };
    };

    static void SetBoards(Boards boards);
    /// That of the Regional board, when there is one.
    static std::optional<std::string> BoardRegion();

    /// Also unlocks the hat that the player wears.
    static TeamData GetPlayerTeamData();
    /// A bot of about the player's level, with the player's own upgrades.
    static TeamData GetRandomTeamData();

    /// These three give a bot when the ranking has nobody fit to play against.
    static TeamData GetRandomTeamFromLeagueRankingInRange();
    static TeamData GetRandomTeamFromLeagueRanking();
    /// `endIndex` is outside the range.
    static TeamData GetRandomTeamInRange(int startIndex, int endIndex);
    /// Never the player, the last opponent, or someone whose items cannot be read.
    static std::optional<player::PlayerProfile> GetRandomProfile(const Ranking& ranking, int startIndex, int endIndex);

    /// The opponent of the match that leads into the league wears the pack of the player's region.
    static TeamData SetCustomizationAndNationality(TeamData team);
    /// Draws the hat too.
    static void RandomizeUniform(TeamData& team);

    /// Gives a random country team's name, and changes nothing.
    static std::string SetRandomPlayerTournamentTeam();
    static void CacheTournamentTeams();
};

} // namespace quendrix::match
