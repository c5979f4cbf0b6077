#pragma once

#include "leaderboards/country_flags_container.h"
#include "leaderboards/kiv_leaderboard_controller.h"

namespace quendrix::match {
struct MatchStatistics;
}
namespace quendrix::progression {
class TournamentCountryFlagsController;
}

namespace quendrix::leaderboards {

/// The game's leaderboards: it turns results into points, and ranked players into rows with their looks and rewards.
class LeaderboardController final : public KivLeaderboardController {
public:
    /// Null, with a warning, when the scene has none.
    static LeaderboardController* Instance();
    static bool LevelRequirementMet();
    /// They are switched on, and the player's level admits to them.
    static bool LeaderboardEnabled();

    void Describe(engine::Fields& fields) override;
    /// Starts and stops listening for results.
    void Initialize() override;
    void Dispose() override;

    /// The player stands higher in the League than when the last match ended.
    bool IsPlayerRankIncreased() const;

    /// Gives a `LeagueEntryData`, or null and a warning for a profile that wears nothing.
    std::shared_ptr<LeaderboardEntryParams> GetLeaderboardEntryParam(
        const Leaderboard& board, const player::PlayerProfile& player) const override;
    std::uint32_t GetReward(const Leaderboard& board, int rank) const override;
    /// The player's own row shows the record, which may be newer than the server's copy.
    void UpdatePlayerData(LeagueEntryData& entry) const;
    void SetTeamFlag(LeagueEntryData& entry, const std::string& team) const;

    const CountryFlagsContainer& CountryFlags() const { return _countryFlags; }
    progression::TournamentCountryFlagsController& TournamentCountryFlagsController() const;

private:
    int PlayerLeagueIndex() const;
    void OnMatchEnded(const match::MatchStatistics& statistics);
    void OnRewardMultiplied(float coins, int leagueScore, int multiplier);

    CountryFlagsContainer _countryFlags;
    engine::Ref<progression::TournamentCountryFlagsController> _tournamentCountryFlags;
    int _playerIndexBeforeMatch = 0;
};

} // namespace quendrix::leaderboards
