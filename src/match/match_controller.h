#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "foundation/time/stopwatch.h"
#include "match/match_statistics.h"
#include "match/play/after_match.h"
#include "match/play/goal_show.h"

namespace quendrix::engine {
class Collider;
}
namespace quendrix::player {
enum class MatchType;
}
namespace quendrix::characters {
class AIController;
struct BotBehaviourConfig;
class PlayerController;
} // namespace quendrix::characters

namespace quendrix::match {

class BallBehaviour;
class GameFieldBehaviour;

/// Runs one match: who drives each character, the kick-offs, the clock, the goals and the result. The scene controller
/// owns it until the next match is prepared; others hold an `engine::Ref`, or listen to the static events.
class MatchController final : public engine::Tracked {
public:
    using Character = characters::CharacterBehaviour;
    using Characters = std::vector<engine::Ref<Character>>;

    /// Places the field's characters and gives each its driver.
    MatchController(GameFieldBehaviour& gameField, player::MatchType matchType, const TeamData& homeTeamData,
                    const TeamData& awayTeamData);

    /// Shows the field, with the ball held still, while the lineup is still on screen.
    void PrepareMatch();
    void StartMatch();
    void Dispose();

    /// After the first kick-off.
    static engine::Event<>& MatchStarted();
    static engine::Event<>& KickOffDone();
    /// With the scorer, who is null when nobody had touched the ball, and the side that the goal counts for.
    static engine::Event<GoalReason, Character*, Side>& GoalScored();
    static engine::Event<>& TimeUp();
    static engine::Event<>& OverTime();
    /// With the home and the away side's boids preset.
    static engine::Event<int, int>& PresetsInitialized();
    static engine::Event<const match::MatchStatistics&>& MatchEnded();
    /// With the new holder, or null.
    engine::Event<Character*, BallBehaviour*>& BallKeeperChanged() { return _ballKeeperChanged; }

    const match::MatchStatistics& MatchStatistics() const { return _matchStatistics; }
    player::MatchType MatchType() const { return _matchType; }
    GameState State() const { return _state; }
    /// From a goal until the next kick-off.
    bool GoalCelebration() const { return _goalCelebration; }
    int RemainingMatchTime() const { return _matchTime - _matchStatistics.PassedTime; }
    static int GetExtraTime();
    static int ScoreToWin();
    /// The player's wins at the level, and the level, as they were before this match counted.
    int PrevWinCount() const { return _prevWinCountAtCurrentLevel; }
    int CurrentPlayerLevel() const { return _currentPlayerLevel; }

    /// The field and the ball are null once they are destroyed, which they are before the match is.
    GameFieldBehaviour* GameField() const { return _gameField.Get(); }
    BallBehaviour* Ball() const;
    engine::Collider* HomeGoal() const;
    engine::Collider* AwayGoal() const;
    /// All three are in field order.
    const Characters& Players() const { return _players; }
    const Characters& HomePlayers() const { return _homePlayers; }
    const Characters& AwayPlayers() const { return _awayPlayers; }
    bool IsAwayPlayer(const Character* character) const;

    /// For the human's team-mates, and for the opponents.
    const characters::BotBehaviourConfig& HomeConfig() const { return *_homeConfig; }
    const characters::BotBehaviourConfig& AwayConfig() const { return *_awayConfig; }
    characters::AIController& AiController() const { return *_aiController; }
    characters::PlayerController& PlayerController() const { return *_playerController; }
    /// Hands the human another character, and the old one to the bots. Does nothing among boids.
    void SwitchPlayer(Character& character);

    bool BallHasOwner() const;
    Characters BallOwners() const;
    void ReleaseBallFromAll();
    void LockBall(bool locked) const;

    /// Both freeze or resume game time, and only during play.
    void TogglePause(bool pause) const;
    void OnDebugPanelVisibilityChanged(bool visible) const { TogglePause(visible); }

private:
    void InitializeBrains();
    void InstallDriver(Character& character);
    void RegisterEvents();
    void UnregisterEvents();

    bool IsTimeUp() const { return _matchTime <= _matchStatistics.PassedTime; }
    void StartClock();
    engine::Routine RunClock();

    void KickOff();
    void OnGoal(engine::Collider& goal, Character* scorer, GoalReason reason);
    void OnResetAfterGoal();
    void EndMatch();
    MatchResultType Result() const;
    engine::Routine EndRoutine();

    void OnBallHit(Character& character);
    void OnSuccesfulTackle(Character& tackler, bool sliding);
    void OnBallTransferred(Character* previousHolder, Character* receiver, BallBehaviour& ball);
    void OnFocusStateChanged(bool hasFocus) const { TogglePause(!hasFocus); }

    match::MatchStatistics _matchStatistics;
    player::MatchType _matchType;
    GameState _state = GameState::Playing;
    bool _goalCelebration = false;
    /// Full time in seconds, which overtime extends.
    int _matchTime;
    bool _overTime = false;
    /// Stands still during celebrations.
    foundation::Stopwatch _stopWatch;
    int _prevWinCountAtCurrentLevel = 0;
    int _currentPlayerLevel = 0;

    engine::Ref<GameFieldBehaviour> _gameField;
    Characters _players;
    Characters _homePlayers;
    Characters _awayPlayers;
    std::shared_ptr<characters::AIController> _aiController;
    std::shared_ptr<characters::PlayerController> _playerController;
    std::shared_ptr<const characters::BotBehaviourConfig> _homeConfig;
    std::shared_ptr<const characters::BotBehaviourConfig> _awayConfig;

    GoalShow _goalShow;
    AfterMatch _afterMatch{*this};
    engine::Event<Character*, BallBehaviour*> _ballKeeperChanged;
};

} // namespace quendrix::match
