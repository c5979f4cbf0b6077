#pragma once

#include <functional>
#include <memory>
#include <string>

#include "match/flow/match_flow.h"
#include "match/flow/win_thresholds.h"
#include "match/game_base_controller.h"

namespace quendrix::leaderboards {
class KivGmLeaderboard;
class KivGmRewards;
} // namespace quendrix::leaderboards
namespace quendrix::navigation {
struct PanelParams;
}
namespace quendrix::player {
enum class Nationality;
} // namespace quendrix::player

namespace quendrix::progression {
class RewardedUpgradeController;
}
namespace quendrix::store {
struct LocalProduct;
}

namespace quendrix::match {

struct MatchStatistics;

/// The centre of the game. It starts every feature in order, owns the player's coins, and leads from the menu through
/// a match and back. Screens report the player's choices through their static events, to which it listens in turn.
class GameController final : public GameBaseController {
public:
    /// Gives the home side and the away side.
    using MatchupDelegate = std::function<MatchFlow::Matchup()>;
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
    LineupMode CurrentMatchMode() const { return _flow.CurrentMatchMode(); }
    /// Fixed at the first match of the run.
    bool BoidsEnabled() const { return _boidsEnabled; }
    /// The leaderboards are switched on, and the player's level admits to them.
    static bool LeaderboardEnabled();
    /// Where opponents come from: the league once the player is in it, else chance.
    static TeamDataFetch TeamDataFetchAction();
    static TeamDataFetch TeamDataFetchActionFallback();
    static TeamData GetRandomTeam();
    void PrepareCoinRush() { _flow.OnCoinRushButtonClicked(); }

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

    // The server's leaderboards and rewards. Both are null until it has answered.

    leaderboards::KivGmLeaderboard* Leaderboard() const { return _leaderboard.get(); }
    leaderboards::KivGmRewards* Rewards() const { return _rewards.get(); }

    // Language

    static player::Nationality CurrentLocalization();
    static void SetCurrentLocalization(player::Nationality nationality);
    engine::Event<>& LocalizationChanged() { return _localizationChanged; }
    /// The loading panel notes the language here, and start-up puts it back when it is done.
    std::string InitialSystemLanguage;
    std::string InitialSystemLanguageCode;

    // For debugging

    /// Shows or hides a banner that has just arrived, as the screen on show wants it.
    static void OnBannerLoaded();
    static void ClearScene();
    /// Does nothing: the boids controller loads its own stats.
    static void LoadStatsForBoids() {}
    static int QualityLevel();
    static void SetQualityLevel(int level);
    /// Writes the length of every frame of the next `duration` real seconds to "profile_<n>" in the cache.
    void RecordProfiling(float duration);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void OnInitialize();
    void OnClientInitialized();
    /// Settings that arrive after the start change whether level-ups give lootboxes.
    void FollowLootboxSwitch();
    void StartLeaderboards();
    void OnLevelChanged();
    void ClearLevelUpListener();
    void OnLocalizeEvent();
    void OnPanelOpened(const std::string& contentType);
    /// The first purchase ends banners and interstitials for good.
    void OnStorePurchase(const store::LocalProduct& product, bool userInitiated);

    std::shared_ptr<progression::RewardedUpgradeController> _rewardedUpgradeController;
    MatchFlow _flow{*this};
    WinThresholds _requiredWinThresholds;
    std::shared_ptr<leaderboards::KivGmRewards> _rewards;
    std::shared_ptr<leaderboards::KivGmLeaderboard> _leaderboard;
    bool _boidsEnabled = false;
    bool _firstMatchStarted = false;
    bool _isInSession = false;
    int _profilerId = 0;

    engine::Event<float> _coinAdded;
    engine::Event<float> _coinRemoved;
    engine::Event<> _newMatchStarted;
    engine::Event<const MatchStatistics&> _matchFinished;
    engine::Event<> _streakLost;
    engine::Event<> _gameRecoveredAfterAd;
    engine::Event<> _localizationChanged;
};

} // namespace quendrix::match
