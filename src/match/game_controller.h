#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "match/flow/win_thresholds.h"
#include "match/game_base_controller.h"
#include "match/match_types.h"

namespace quendrix::navigation {
struct PanelParams;
}
namespace quendrix::player {
enum class CustomizationTypes;
enum class Nationality;
} // namespace quendrix::player

namespace quendrix::match {

struct MatchStatistics;
struct TeamData;

/// The centre of the game. It starts every feature in order, owns the player's coins, and leads from the menu through
/// a match and back. Screens report the player's choices through their static events, to which it listens in turn.
class GameController final : public GameBaseController {
public:
    /// Gives the home side and the away side.
    using MatchupDelegate = std::function<std::pair<TeamData, TeamData>()>;
    using TeamDataFetch = TeamData (*)();

    /// Null, with a warning, when the scene has none.
    static GameController* Instance();
    /// The application is quitting: leave the scene alone.
    static bool Terminating();

    // Coins

    /// Both take the amount's size and ignore its sign. The caller checks the funds.
    void AddCoin(float amount);
    void RemoveCoin(float amount);
    engine::Event<float>& CoinAdded() { return _coinAdded; }
    engine::Event<float>& CoinRemoved() { return _coinRemoved; }
    /// A whole number.
    static float CalculateCoinRewardForWin(int level);
    static float CalculateCoinRewardForLevelUp(int level);
    int GetRequiredWinCountForLevel(int level) const { return _requiredWinThresholds.WinsFor(level); }

    // Matches

    /// Leads into the lineup, at once or when the energy bar has shown the cost. False when the player lacks the
    /// energy and is offered some instead.
    bool PrepareMatch(MatchupDelegate lineupMethod, bool useEnergy);
    LineupMode CurrentMatchMode() const;
    /// Fixed at the first match of the run.
    bool BoidsEnabled() const { return _boidsEnabled; }
    /// Where opponents come from: the league once the player is in it, else chance.
    static TeamDataFetch TeamDataFetchAction();
    static TeamDataFetch TeamDataFetchActionFallback();
    static TeamData GetRandomTeam();
    void PrepareCoinRush();

    /// Before the energy is checked.
    static engine::Event<>& PreparingMatch();
    engine::Event<>& NewMatchStarted() { return _newMatchStarted; }
    /// The wins, streaks and level are up to date by then; the coins of a win are paid later.
    engine::Event<const MatchStatistics&>& MatchFinished() { return _matchFinished; }
    engine::Event<>& StreakLost() { return _streakLost; }
    /// The panels after a match opened although no advert reported its end.
    engine::Event<>& GameRecoveredAfterAd() { return _gameRecoveredAfterAd; }
    void FireAdRecoveryEvent() { _gameRecoveredAfterAd.Raise(); }

    // The menu, and sessions of play between two visits to it

    static std::shared_ptr<navigation::PanelParams> GetMainMenuPanelParams(int bonusCoinAmount = 0);
    void StartSession();
    bool IsInSession() const { return _isInSession; }
    static engine::Event<>& SessionCompleted();

    // Language

    player::Nationality CurrentLocalization() const;
    void SetCurrentLocalization(player::Nationality nationality);
    engine::Event<>& LocalizationChanged() { return _localizationChanged; }
    /// The loading panel notes the language here, and start-up puts it back when it is done.
    std::string InitialSystemLanguage;
    std::string InitialSystemLanguageCode;

private:
    WinThresholds _requiredWinThresholds;
    bool _boidsEnabled = false;
    bool _isInSession = false;

    engine::Event<float> _coinAdded;
    engine::Event<float> _coinRemoved;
    engine::Event<> _newMatchStarted;
    engine::Event<const MatchStatistics&> _matchFinished;
    engine::Event<> _streakLost;
    engine::Event<> _gameRecoveredAfterAd;
    engine::Event<> _localizationChanged;
};

} // namespace quendrix::match
