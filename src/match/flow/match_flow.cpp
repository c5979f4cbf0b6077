/*
 * Leads a match from the button press through the energy payment, versus animation, countdown and
 * play to the result, and from there to another match, the menu or the shop. The steps are chained
 * by events: a handler unsubscribes itself and then sets up or starts the next step.
 * `PrepareMatch` stores a lineup method that `StartLineup` calls once energy is settled, and
 * `_teams` keeps its answer for a rematch. The result panel's buttons stay subscribed until
 * `LeaveResultPanel`.
 */
#include "match/flow/match_flow.h"

#include "characters/difficulty/difficulty_controller.h"
#include "coinrush/coin_rush_controller.h"
#include "coinrush/screens/coin_rush_panels.h"
#include "engine/core/log.h"
#include "match/cameras/camera_controller.h"
#include "match/flow/level_progress.h"
#include "match/flow/menu_offers.h"
#include "match/flow/panel_chains.h"
#include "match/game_controller.h"
#include "match/input/drag_handler.h"
#include "match/lineup/match_lineup_animation_behaviour.h"
#include "match/match_controller.h"
#include "match/scene_controller.h"
#include "match/teams/team_data_factory.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/customization/panel/customization_panel.h"
#include "progression/energy/energy_bar_element_behaviour.h"
#include "progression/energy/energy_controller.h"
#include "screens/hud/in_game_panel.h"
#include "screens/popups/energy_popup.h"
#include "screens/result/game_over_panel.h"

namespace quendrix::match {
namespace {

using player::GameConfig;
using player::PlayerData;
using progression::EnergyBarElementBehaviour;
using progression::EnergyController;
using screens::EnergyPopup;
using screens::GameOverPanel;
using Lineup = MatchLineupAnimationBehaviour;

constexpr int kEnergyPerMatch = 1;
// Bounds the search for a different look, so that it ends even if the teams go on looking alike.
constexpr int kMaxUniformRerolls = 101;

// One item in common is enough: the same hat counts even when the uniforms differ.
bool LookAlike(const TeamData& home, const TeamData& away) {
    return home.UniformData == away.UniformData || home.HatData == away.HatData;
}

void ShowMenuFigures() {
    SceneController::Instance()->ClearField();
    SceneController::Instance()->CreateCustomizables();
}

} // namespace

void MatchFlow::OnPlayButtonClicked() {
    PrepareRandomMatch(GameConfig::Instance().EnableEnergy);
}

bool MatchFlow::PrepareRandomMatch(bool useEnergy) {
    return _game.PrepareMatch([this] { return RandomMatchLineup(); }, useEnergy);
}

bool MatchFlow::PrepareMatch(std::function<Matchup()> lineupMethod, bool useEnergy) {
    // The energy for a match is already spent and its animation is still running. A second press
    // counts as started, but neither spends again nor replaces the stored lineup method.
    if (_waitsForEnergyBar) {
        return true;
    }
    characters::DifficultyController::Instance().Initialize();
    _matchLineupMethod = std::move(lineupMethod);
    GameController::PreparingMatch().Raise();
    EnergyController& energy = *EnergyController::Instance();
    if (!useEnergy || !energy.EnergyEnabled()) {
        StartLineup();
        return true;
    }
    if (energy.SpendEnergy(kEnergyPerMatch)) {
        // The energy is gone at this point, and only the lineup waits for the bar's animation.
        _waitsForEnergyBar = true;
        EnergyBarElementBehaviour::EnergyChangeAnimCompleted().Subscribe(this, &MatchFlow::OnEnergyChangeAnimCompleted);
        return true;
    }
    progression::OfferEnergy();
    // Asked twice, the popup still opens once.
    EnergyPopup::EnergyPopupClosed().Unsubscribe(this, &MatchFlow::OnEnergyPopupClosed);
    EnergyPopup::EnergyPopupClosed().Subscribe(this, &MatchFlow::OnEnergyPopupClosed);
    // False tells the caller that no match is on its way yet. The lineup method stays stored, so
    // `OnEnergyPopupClosed` can still start this match.
    return false;
}

void MatchFlow::OnEnergyChangeAnimCompleted() {
    EnergyBarElementBehaviour::EnergyChangeAnimCompleted().Unsubscribe(this, &MatchFlow::OnEnergyChangeAnimCompleted);
    _waitsForEnergyBar = false;
    StartLineup();
}

void MatchFlow::OnEnergyPopupClosed(bool watched) {
    EnergyPopup::EnergyPopupClosed().Unsubscribe(this, &MatchFlow::OnEnergyPopupClosed);
    // Watching does not start the match by itself: the energy must still be spent successfully.
    // Otherwise the player stays where they were, with the panel's buttons still connected.
    if (watched && EnergyController::Instance()->SpendEnergy(kEnergyPerMatch)) {
        StartLineup();
        // `OnContinueButtonClicked` kept these subscriptions when `PrepareMatch` returned false,
        // so they are dropped here.
        LeaveResultPanel();
    }
}

MatchFlow::Matchup MatchFlow::RandomMatchLineup() {
    const TeamData home = TeamDataFactory::GetPlayerTeamData();
    TeamData away = GameController::GetRandomTeam();
    _currentMatchMode = LineupMode::RandomMatchLineup;
    // Only the away team changes, so the player's own look is kept. If the first draw clashes and
    // the second reroll does not, the loop ends after two.
    for (int reroll = 0; reroll < kMaxUniformRerolls && LookAlike(home, away); ++reroll) {
        TeamDataFactory::RandomizeUniform(away);
    }
    return {home, away};
}

MatchFlow::Matchup MatchFlow::RematchLineup() {
    _currentMatchMode = LineupMode::RematchLineup;
    // These are still the teams of the last match, because `StartLineup` replaces them only with
    // what this call returns.
    return _teams;
}

void MatchFlow::StartLineup() {
    // Subscribed before the panel changes, so that an animation begun by the new panel cannot
    // complete unheard.
    Lineup::VersusAnimCompleted().Subscribe(this, &MatchFlow::OnVersusAnimCompleted);
    _teams = _matchLineupMethod();
    navigation::Nav::Panel()->ChangePanel(std::make_shared<screens::InGamePanelParams>(_teams.first, _teams.second));
}

void MatchFlow::OnVersusAnimCompleted(const TeamData& home, const TeamData& away) {
    Lineup::VersusAnimCompleted().Unsubscribe(this, &MatchFlow::OnVersusAnimCompleted);
    SceneController& scene = *SceneController::Instance();
    scene.ClearField();
    // Dragging stays off through the preparation and the countdown, until `OnMatchStarted` turns
    // it on.
    DragHandler::Instance()->Toggle(false);
    scene.PrepareForMatch(home, away, GameConfig::Instance().TeamSize);

    // The listeners are in place before `PrepareMatch` below, so that nothing it sets going is
    // missed.
    MatchController::MatchStarted().Subscribe(this, &MatchFlow::OnMatchStarted);
    GameOverPanel::HomeButtonClicked().Subscribe(this, &MatchFlow::OnHomeButtonClicked);
    GameOverPanel::ContinueButtonClicked().Subscribe(this, &MatchFlow::OnContinueButtonClicked);
    _winStreak.WatchRematchOffer();
    Lineup::CountdownFinished().Subscribe(this, &MatchFlow::OnCountdownFinished);
    scene.MatchController()->PrepareMatch();
}

void MatchFlow::OnCountdownFinished() {
    Lineup::CountdownFinished().Unsubscribe(this, &MatchFlow::OnCountdownFinished);
    SceneController::Instance()->MatchController()->StartMatch();
}

void MatchFlow::OnMatchStarted() {
    MatchController::MatchStarted().Unsubscribe(this, &MatchFlow::OnMatchStarted);
    // Subscribed only once a match has started, so an end is counted once for each start.
    MatchController::MatchEnded().Subscribe(this, &MatchFlow::OnMatchEnded);
    DragHandler::Instance()->Toggle(true);
    _game.NewMatchStarted().Raise();
}

void MatchFlow::OnMatchEnded(const MatchStatistics& statistics) {
    MatchController::MatchEnded().Unsubscribe(this, &MatchFlow::OnMatchEnded);
    if (statistics.MatchResult == MatchResultType::Win) {
        // The argument is worked out before `CountWin` runs, so it belongs to the level the match
        // was played at, even if this win raises it.
        CountWin(_game.GetRequiredWinCountForLevel(PlayerData::Instance().Level()));
    } else {
        // This must come before `CountLoss`. With one win at the level a rematch is offered, but
        // afterwards the count would be 0 and the offer would be lost.
        _winStreak.PutAtStake(/*offersRematch=*/PlayerData::Instance().WinCountAtCurrentLevel() > 0);
        CountLoss();
    }
    // Raised last, so that listeners find the record already up to date.
    _game.MatchFinished().Raise(statistics);
}

void MatchFlow::OnContinueButtonClicked(bool rematch) {
    try {
        // A rematch costs no energy. A new match from here asks for it whatever `EnableEnergy`
        // says, unlike the play button, though `PrepareMatch` still skips the cost when energy is
        // switched off.
        const bool started = rematch ? _game.PrepareMatch([this] { return RematchLineup(); }, /*useEnergy=*/false)
                                     : PrepareRandomMatch(/*useEnergy=*/true);
        // Otherwise the player is still on the result panel, whose buttons must go on working.
        if (started) {
            LeaveResultPanel();
        }
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("CRASH!!!!!! ") + error.what());
    }
}

void MatchFlow::OnHomeButtonClicked() {
    LeaveResultPanel();
    CameraController::Instance()->ChangeToMenuCam();
    MenuOffers::Present();
    PanelQueueController::Instance().Register(GameController::GetMainMenuPanelParams());
    PanelQueueController::Instance().Start();
    // The selected field is set before the figures are made, because `ShowMenuFigures` clears the
    // field and then fills it.
    SceneController::Instance()->SetGameField(PlayerData::Instance().CurrentField());
    ShowMenuFigures();
}

void MatchFlow::OnShopButtonClicked(player::CustomizationTypes itemType) {
    LeaveResultPanel();
    CameraController::Instance()->ChangeToShopCam(nullptr);
    navigation::Nav::Panel()->ChangePanel(std::make_shared<progression::CustomizationPanelParams>(itemType, 1));
    SceneController::Instance()->SetGameField(PlayerData::Instance().CurrentField());
    ShowMenuFigures();
}

void MatchFlow::OnCoinRushButtonClicked() {
    // A second tap while the result panel goes would start a second run over the first.
    if (const auto* run = SceneController::Instance()->CoinRushController(); run != nullptr && !run->IsOver()) {
        return;
    }
    // The home button of a coin rush shares its handler with that of an ordinary match, and
    // therefore also the way back to the menu.
    coinrush::CoinRushOverPanel::HomeButtonClicked().Subscribe(this, &MatchFlow::OnHomeButtonClicked);
    coinrush::CoinRushController::MatchStarted().Subscribe(this, &MatchFlow::OnCoinRushStarted);
    SceneController::Instance()->PrepareForCoinRush();
}

void MatchFlow::OnCoinRushStarted() {
    coinrush::CoinRushController::MatchStarted().Unsubscribe(this, &MatchFlow::OnCoinRushStarted);
    DragHandler::Instance()->Toggle(true);
}

void MatchFlow::LeaveResultPanel() {
    // The panel being left may belong to a coin rush or to a match, so the subscriptions of both
    // are dropped. One left behind would add a second call of its handler after the next match.
    coinrush::CoinRushOverPanel::HomeButtonClicked().Unsubscribe(this, &MatchFlow::OnHomeButtonClicked);
    GameOverPanel::HomeButtonClicked().Unsubscribe(this, &MatchFlow::OnHomeButtonClicked);
    GameOverPanel::ContinueButtonClicked().Unsubscribe(this, &MatchFlow::OnContinueButtonClicked);
}

} // namespace quendrix::match
