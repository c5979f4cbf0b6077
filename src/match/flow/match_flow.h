#pragma once

#include <functional>
#include <utility>

#include "match/flow/win_streak.h"
#include "match/match_types.h"
#include "match/teams/team_data.h"

namespace quendrix::player {
enum class CustomizationTypes;
}

namespace quendrix::match {

class GameController;
struct MatchStatistics;

/// The game controller's round from the menu through the lineup, the match and the result, and on to the next match or
/// back to the menu. At each stage it listens only to the events that can end that stage.
class MatchFlow final : public engine::Tracked {
public:
    using Matchup = std::pair<TeamData, TeamData>;

    explicit MatchFlow(GameController& game) : _game(game) {}

    bool PrepareMatch(std::function<Matchup()> lineupMethod, bool useEnergy);
    LineupMode CurrentMatchMode() const { return _currentMatchMode; }

    void OnPlayButtonClicked();
    void OnShopButtonClicked(player::CustomizationTypes itemType);
    void OnCoinRushButtonClicked();

private:
    bool PrepareRandomMatch(bool useEnergy);
    Matchup RandomMatchLineup();
    Matchup RematchLineup();
    void StartLineup();
    void OnEnergyChangeAnimCompleted();
    void OnEnergyPopupClosed(bool watched);

    void OnVersusAnimCompleted(const TeamData& home, const TeamData& away);
    void OnCountdownFinished();
    void OnMatchStarted();
    void OnMatchEnded(const MatchStatistics& statistics);

    void OnCoinRushStarted();

    void OnContinueButtonClicked(bool rematch);
    void OnHomeButtonClicked();
    void LeaveResultPanel();

    GameController& _game;
    WinStreak _winStreak;
    std::function<Matchup()> _matchLineupMethod;
    LineupMode _currentMatchMode = LineupMode::RandomMatchLineup;
    /// Of the last lineup, for a rematch.
    Matchup _teams;
    /// A match is paid for, and a second tap must not pay for it again.
    bool _waitsForEnergyBar = false;
};

} // namespace quendrix::match
