#pragma once

#include <memory>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "match/teams/team_data.h"

namespace quendrix::match {
class GameFieldBehaviour;
}

namespace quendrix::coinrush {

class CoinRushCharacterBehaviour;
class CoinRushCharacterController;
class CoinRushSpawnController;

/// What a run hands to those who hear that it ended. It holds nothing yet.
struct CoinRushStatistics {};

/// One CoinRush run: the player runs into waves of fleeing bots, and every bot knocked over pays a fixed bonus. Made by
/// the scene controller when the player takes the offer; it opens "CoinRushPanel" and starts when that panel's intro
/// ends. It is never reused, and stays with the scene controller after it is over, for the screens that still read it.
class CoinRushController final : public engine::Tracked {
public:
    explicit CoinRushController(match::GameFieldBehaviour& field);
    ~CoinRushController() override;
    CoinRushController(const CoinRushController&) = delete;
    CoinRushController& operator=(const CoinRushController&) = delete;

    /// Once, when the run starts.
    static engine::Event<>& MatchStarted();
    /// Once, when the time is up. The coins are credited after it.
    static engine::Event<const CoinRushStatistics&>& MatchEnded();
    /// After every knock-out, with the coins earned so far.
    static engine::Event<int>& EarnedCoinChanged();

    /// The coins that a knock-out pays to a player of this level: the run pays `CrLevelCoinScaler` times the win
    /// reward of the level before when every bot is knocked over. 0 when the settings give a run no bots.
    static int KnockOutCoinBonus(int playerLevel);
    /// The same from a win reward and the run's settings.
    static int KnockOutCoinBonus(float winReward, float matchDuration, float spawnInterval, int waveBotCount,
                                 float levelCoinScaler);

    void StartMatch();
    /// Every knock-out counts, whoever the two are.
    void OnKnockDown(CoinRushCharacterController& knocked, CoinRushCharacterController& knocker);
    /// The player's team and the team that is rushed, which wears the bots' one look.
    std::pair<match::TeamData, match::TeamData> PrepareUniforms();
    /// Drops the run's subscriptions; harmless twice.
    void Dispose();

    /// Null until the run starts.
    CoinRushCharacterBehaviour* Player() const;
    float RemainingTime() const { return _remainingTime; }
    int EarnedCoin() const { return _earnedCoin; }
    int KnockOutBonus() const { return _knockOutCoinBonus; }
    bool IsMatchStarted() const { return _isMatchStarted; }
    /// Its result panel is open, and it holds no subscription.
    bool IsOver() const { return _disposed; }
    CoinRushSpawnController& SpawnController() const { return *_spawnController; }

    /// The look of the player's character, and the one look that every bot wears. Either may be null.
    const progression::UniformItemData* PlayerUniform = nullptr;
    const progression::HatItemData* PlayerHat = nullptr;
    const progression::UniformItemData* BotUniform = nullptr;
    const progression::HatItemData* BotHat = nullptr;

private:
    engine::Routine RemainingTimeRoutine();
    engine::Routine MatchEndRoutine();

    float _remainingTime = 0;
    int _earnedCoin = 0;
    int _knockOutCoinBonus = 0;
    bool _isMatchStarted = false;
    bool _disposed = false;
    std::shared_ptr<CoinRushSpawnController> _spawnController;
};

} // namespace quendrix::coinrush
