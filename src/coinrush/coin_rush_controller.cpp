/*
 * Runs one timed match from the offer to its payout. The constructor fixes the bonus and the
 * clock, dresses both teams, opens the panel and then waits for the lineup countdown, which calls
 * StartMatch. From there two keyed routines run side by side, one spawning bots and one counting
 * the clock down, while knock-outs add to the coin total. When the clock runs out, MatchEndRoutine
 * stops the spawning, announces the end, credits the coins, opens the result panel and calls
 * Dispose.
 */
#include "coinrush/coin_rush_controller.h"

#include <cmath>

#include "ads/zan_ad_controller.h"
#include "coinrush/characters/coin_rush_character_controller.h"
#include "coinrush/screens/coin_rush_panels.h"
#include "coinrush/spawning/coin_rush_spawn_controller.h"
#include "engine/core/time.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "match/cameras/camera_controller.h"
#include "match/contact/collision_resolve_behaviour.h"
#include "match/field/game_field_behaviour.h"
#include "match/game_controller.h"
#include "match/lineup/match_lineup_animation_behaviour.h"
#include "match/teams/team_data_factory.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/customization/customization_controller.h"
#include "progression/customization/customization_item_data.h"

namespace quendrix::coinrush {
namespace {

using foundation::CoroutineController;
using player::GameConfig;

// The keys stand in for routine handles: MatchEndRoutine stops the spawning by this key alone, so
// start and stop must use the same one.
constexpr const char* kBotSpawnRoutineKey = "CrBotSpawnRoutine";
constexpr const char* kRemainingTimeRoutineKey = "CrRemainingTimeRoutine";
constexpr const char* kMatchEndRoutineKey = "CrMatchEndRoutine";
constexpr float kResultPanelDelay = 1;

// Kept in engine state and not in a controller, so screens can subscribe through the static
// accessors without holding a run.
struct Events {
    engine::Event<> matchStarted;
    engine::Event<const CoinRushStatistics&> matchEnded;
    engine::Event<int> earnedCoinChanged;
};

/// Halves go to the even neighbour.
float RoundHalfToEven(float value) {
    // Relies on the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

template <class Item>
bool IsRich(const Item& item) {
    // Strictly above Tier2, so a Tier2 item does not count.
    return item.Tier > progression::ItemTier::Tier2;
}

} // namespace

engine::Event<>& CoinRushController::MatchStarted() {
    return engine::State<Events>().matchStarted;
}

engine::Event<const CoinRushStatistics&>& CoinRushController::MatchEnded() {
    return engine::State<Events>().matchEnded;
}

engine::Event<int>& CoinRushController::EarnedCoinChanged() {
    return engine::State<Events>().earnedCoinChanged;
}

CoinRushController::CoinRushController(match::GameFieldBehaviour& field) {
    match::GameController::Instance()->StartSession();
    _spawnController = std::make_shared<CoinRushSpawnController>(field.GetFieldBounds());
    // Worked out once here, so a level change during the run does not alter what a knock-out pays.
    _knockOutCoinBonus = KnockOutCoinBonus(player::PlayerData::Instance().Level());
    _remainingTime = GameConfig::Instance().CrMatchDuration;
    CoinRushCharacterController::RagdolledNotification().Subscribe(this, &CoinRushController::OnKnockDown);
    auto [playerTeam, rushedTeam] = PrepareUniforms();
    navigation::Nav::Panel()->ChangePanel(
        std::make_shared<CoinRushPanelParams>(std::move(playerTeam), std::move(rushedTeam)));
    match::MatchLineupAnimationBehaviour::CountdownFinished().Subscribe(this, &CoinRushController::StartMatch);
}

CoinRushController::~CoinRushController() {
    Dispose();
}

int CoinRushController::KnockOutCoinBonus(int playerLevel) {
    const GameConfig& config = GameConfig::Instance();
    // The level before the player's, but at least 1: level 5 uses 4, while levels 1 and 2 both use
    // 1.
    const int level = playerLevel - 1 >= 1 ? playerLevel - 1 : 1;
    return KnockOutCoinBonus(match::GameController::CalculateCoinRewardForWin(level), config.CrMatchDuration,
                             config.CrSpawnInterval, config.CrWaveBotCount, config.CrLevelCoinScaler);
}

// With a win reward of 100, a duration of 30, an interval of 4, 5 bots a wave and a scaler of 2,
// 7.5 waves round to 8. That makes 40 bots, and 200 / 40 pays 5 for each knock-out. A share of one
// half or less rounds to 0.
int CoinRushController::KnockOutCoinBonus(float winReward, float matchDuration, float spawnInterval, int waveBotCount,
                                          float levelCoinScaler) {
    // Settings that give a run no bots pay the default reward.
    if (!(spawnInterval > 0)) {
        // A bonus of 0 keeps the earned total at 0, which MatchEndRoutine then replaces with the
        // default reward.
        return 0;
    }
    const int waves = static_cast<int>(RoundHalfToEven(matchDuration / spawnInterval));
    const int bots = waveBotCount * waves;
    if (bots <= 0) {
        return 0;
    }
    return static_cast<int>(RoundHalfToEven(winReward * levelCoinScaler / static_cast<float>(bots)));
}

// On return BotUniform and BotHat match what the rushed team wears, whichever of the two supplied
// the look. Uniform and hat are settled separately, so one may come from the catalogue and the
// other from the generated team.
std::pair<match::TeamData, match::TeamData> CoinRushController::PrepareUniforms() {
    match::TeamData playerTeam = match::TeamDataFactory::GetPlayerTeamData();
    PlayerUniform = playerTeam.UniformData;
    PlayerHat = playerTeam.HatData;

    const auto& catalogue = *progression::CustomizationController::Instance();
    BotUniform = catalogue.GetRandomCustomizationItem<progression::UniformItemData>(
        [](const progression::UniformItemData& item) { return IsRich(item); });
    BotHat = catalogue.GetRandomCustomizationItem<progression::HatItemData>(
        [](const progression::HatItemData& item) { return IsRich(item); });

    match::TeamData rushedTeam = match::TeamDataFactory::GetRandomTeamData();
    // Without a rich enough item the bots keep the generated team's look.
    if (BotUniform != nullptr) {
        rushedTeam.UniformData = BotUniform;
    } else {
        BotUniform = rushedTeam.UniformData;
    }
    if (BotHat != nullptr) {
        rushedTeam.HatData = BotHat;
    } else {
        BotHat = rushedTeam.HatData;
    }
    return {std::move(playerTeam), std::move(rushedTeam)};
}

void CoinRushController::StartMatch() {
    // A second countdown during the run must not spawn again or start the routines twice, and one
    // after Dispose must not start anything.
    if (_isMatchStarted || _disposed) {
        return;
    }
    _spawnController->InitialSpawn();
    CoroutineController::StartCoroutine(_spawnController->BotSpawnRoutine(), kBotSpawnRoutineKey);
    CoroutineController::StartCoroutine(RemainingTimeRoutine(), kRemainingTimeRoutineKey);
    // Set before the event is raised, so a listener that asks IsMatchStarted() already gets true.
    _isMatchStarted = true;
    MatchStarted().Raise();
    ads::ZanAdController::Instance()->ToggleBannerVisibility(true);
}

engine::Routine CoinRushController::RemainingTimeRoutine() {
    // A keyed routine takes its first step on the next frame.
    while (true) {
        _remainingTime -= engine::Time::DeltaTime();
        // The last frame usually overshoots: 0.01 left minus a frame of 0.016 leaves -0.006, so
        // RemainingTime() can be slightly negative.
        if (_remainingTime <= 0) {
            CoroutineController::StartCoroutine(MatchEndRoutine(), kMatchEndRoutineKey);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void CoinRushController::OnKnockDown(CoinRushCharacterController& /*knocked*/,
                                     CoinRushCharacterController& /*knocker*/) {
    _earnedCoin += _knockOutCoinBonus;
    // Listeners get the running total and not the increment: at a bonus of 5 the third knock-out
    // raises 15.
    EarnedCoinChanged().Raise(_earnedCoin);
}

// The order matters: spawning stops first, the total is settled before it is credited, and the
// characters are disposed before the result panel opens.
engine::Routine CoinRushController::MatchEndRoutine() {
    CoroutineController::StopCoroutine(kBotSpawnRoutineKey);
    if (_earnedCoin <= 0) {
        // Filled in before AddCoin and the result panel, so both include it.
        _earnedCoin = GameConfig::Instance().CrDefaultReward;
    }
    _isMatchStarted = false;
    MatchEnded().Raise(CoinRushStatistics{});
    match::CameraController::Instance()->ChangeToMenuCam();
    match::GameController::Instance()->AddCoin(static_cast<float>(_earnedCoin));
    co_await engine::WaitForRealSeconds(kResultPanelDelay);
    _spawnController->DisposePlayers();
    navigation::Nav::Panel()->ChangePanel(std::make_shared<CoinRushOverPanelParams>(_earnedCoin));
    // The subscriptions last one frame beyond the panel change, so IsOver() turns true only after
    // that.
    co_await engine::NextFrame();
    Dispose();
}

void CoinRushController::Dispose() {
    // The exchange marks the run disposed before any work, so the destructor finds nothing left to
    // do after a run that ended normally.
    if (std::exchange(_disposed, true)) {
        return;
    }
    CoinRushCharacterController::RagdolledNotification().Unsubscribe(this, &CoinRushController::OnKnockDown);
    match::MatchLineupAnimationBehaviour::CountdownFinished().Unsubscribe(this, &CoinRushController::StartMatch);
    if (auto* resolver = match::CollisionResolveBehaviour::Instance()) {
        resolver->UnregisterEvents();
    }
}

CoinRushCharacterBehaviour* CoinRushController::Player() const {
    return _spawnController->Player();
}

} // namespace quendrix::coinrush
