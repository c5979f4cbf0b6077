#pragma once

#include "leaderboards/leaderboard_controller.h"
#include "support/game/game_test.h"

namespace quendrix::support {

/// A game whose player is in the leagues, with no other feature's screens after a match.
class LeagueTest : public GameTest {
public:
    LeagueTest() {
        Setting("enableQuests", false);
        Setting("lootboxEnabled", false);
        Setting("postponeInterstitialsOnFirstSession", 100000);
    }

    static leaderboards::LeaderboardController& Boards() { return *leaderboards::LeaderboardController::Instance(); }
    static leaderboards::Leaderboard& League() {
        return *Boards().GetLeaderboardByMode(leaderboards::LeaderboardModes::League);
    }

    /// Launches at a level that admits to the leagues, and waits for their rankings.
    void LaunchInLeague() {
        Launch([](PlayerData& record) {
            record.SetLevel(4);
            record.SetPlayerTournamentTeam("brazil");
            record.SetPlayerTournamentTeamSelected(true);
        });
        WaitFor("the rankings",
                [] { return Boards().ValidateLeaderboardByMode(leaderboards::LeaderboardModes::League); });
    }

    /// Adds points to the League board alone, and waits for the answer.
    void EarnPoints(int points) {
        Boards().IncreaseScore(points, {League().LeaderboardId()});
        WaitFor("the new ranking", [] { return League().Ready(); });
    }

    /// As if the game had been suspended until then.
    void SkipToSeasonEnd() { RunFrames(1, League().RemainingSeconds + 1); }
};

} // namespace quendrix::support
