/*
 * Runs what lies over a match by passing match events on to the ball marker, the goal text, the
 * overtime clock and the time-up sign. Open prepares them and subscribes to the events that lead
 * up to play; the start of the match adds those that happen during it, and Close takes them off
 * and resets the parts. Beside this, a routine holds the advert banner back until the match has
 * started and a short delay has passed.
 */
#include "screens/hud/in_game_panel.h"

#include "ads/zan_ad_controller.h"
#include "engine/ui/label.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "match/ball/ball_behaviour.h"
#include "match/cameras/camera_controller.h"
#include "match/lineup/game_start_animation_behaviour.h"
#include "match/match_controller.h"
#include "match/overlays/title_animations.h"
#include "match/scene_controller.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "screens/hud/ball_indicator.h"
#include "screens/hud/single_score_container_behaviour.h"

namespace quendrix::screens {
namespace {

using ads::ZanAdController;
using foundation::CoroutineController;
using match::MatchController;
using navigation::Nav;

constexpr const char* kConfettiKey = "GoalScoredConfettiRoutine";
constexpr float kBannerDelay = 1.2F;

// Dereferences without a check, so call it only while there is a match, as the handlers of match
// events do.
MatchController& CurrentMatch() {
    return *match::SceneController::CurrentMatch();
}

} // namespace

void InGamePanel::Describe(engine::Fields& fields) {
    PanelView::Describe(fields);
    fields.Required("ballIndicator", _ballIndicator);
    fields.Required("goal", _goalTextBehaviour);
    fields.Required("timesUpContainer", _timesUpContainer);
    fields.Required("startAnimation", _startAnimation);
    fields.Required("overtimeClock", _singleScoreContainerBehaviour);
    fields.Required("minePresetText", _minePresetText);
    fields.Required("theirPresetText", _theirPresetText);
}

void InGamePanel::Open(const navigation::PanelParamsPtr& params) {
    ZanAdController::Instance()->ToggleBannerVisibility(false);
    ZanAdController::BannerVisibilityStateChanged().Subscribe(this, &InGamePanel::BannerVisibilityChanged);
    // First, since the clock of the last match must not come back on with the panel.
    _singleScoreContainerBehaviour->GetObject().SetActive(false);
    PanelView::Open(params);

    // The cast to a reference throws on parameters of another type, which Accepts turns down.
    const auto& teams = dynamic_cast<const InGamePanelParams&>(*params);
    _startAnimation->SetTeamInfos(teams.HomeTeamData, teams.AwayTeamData);
    // Nobody has the ball yet, so the marker drops the last keeper's colour for the default one.
    _ballIndicator->OnBallKeeperChanged(nullptr);
    SetIsSuccess(false);

    MatchController::PresetsInitialized().Subscribe(this, &InGamePanel::OnPresetsInitialized);
    MatchController::MatchStarted().Subscribe(this, &InGamePanel::OnMatchStarted);
    MatchController::KickOffDone().Subscribe(this, &InGamePanel::OnKickOffDone);
    Nav::Popup()->AllPopupsClosed().Subscribe(this, &InGamePanel::OnAllPopupsClosed);
    // As a rule no popup is open by now, and none will report its closing.
    if (!Nav::Popup()->ActiveView()) {
        OnAllPopupsClosed();
    }
}

void InGamePanel::Close() {
    PanelView::Close();
    ZanAdController::BannerVisibilityStateChanged().Unsubscribe(this, &InGamePanel::BannerVisibilityChanged);
    Nav::Popup()->AllPopupsClosed().Unsubscribe(this, &InGamePanel::OnAllPopupsClosed);
    UnSubscribeEvents();

    // Camera and ball go before Hide, because the marker's own update does nothing without them
    // and so cannot switch it on again.
    _ballIndicator->SetCamera(nullptr);
    _ballIndicator->SetBall(nullptr);
    _ballIndicator->Hide();
    _goalTextBehaviour->GetObject().SetActive(false);
    _timesUpContainer->SetActive(false);
    // Cleared so that the banner of the next opening waits for its own match to start.
    _matchStarted = false;
    OnClosed();
}

// Called once the match has started, since the keeper's event belongs to the match object and not
// to the class.
void InGamePanel::SubscribeEvents() {
    MatchController::TimeUp().Subscribe(this, &InGamePanel::OnTimeUp);
    MatchController::GoalScored().Subscribe(this, &InGamePanel::OnGoalScored);
    MatchController::OverTime().Subscribe(this, &InGamePanel::OnOverTime);
    // This one ends with the match.
    CurrentMatch().BallKeeperChanged().Subscribe(this,
                                                 [this](MatchController::Character* keeper, match::BallBehaviour*) {
                                                     _ballIndicator->OnBallKeeperChanged(keeper);
                                                 });
}

// Takes off the handlers from Open as well as those from SubscribeEvents, and Close calls it
// whether or not the match ever started.
void InGamePanel::UnSubscribeEvents() {
    MatchController::PresetsInitialized().Unsubscribe(this, &InGamePanel::OnPresetsInitialized);
    MatchController::MatchStarted().Unsubscribe(this, &InGamePanel::OnMatchStarted);
    MatchController::KickOffDone().Unsubscribe(this, &InGamePanel::OnKickOffDone);
    MatchController::TimeUp().Unsubscribe(this, &InGamePanel::OnTimeUp);
    MatchController::GoalScored().Unsubscribe(this, &InGamePanel::OnGoalScored);
    MatchController::OverTime().Unsubscribe(this, &InGamePanel::OnOverTime);
}

void InGamePanel::OnPresetsInitialized(int homePreset, int awayPreset) {
    _minePresetText->SetText("mine preset: " + std::to_string(homePreset));
    _theirPresetText->SetText("enemy preset: " + std::to_string(awayPreset));
}

void InGamePanel::OnMatchStarted() {
    _singleScoreContainerBehaviour->GetObject().SetActive(false);
    SubscribeEvents();
    _ballIndicator->SetCamera(&match::CameraController::Instance()->GameCamera());
    _matchStarted = true;
}

void InGamePanel::OnKickOffDone() {
    // The marker has had its camera since the match started, so this is what it still lacked. The
    // ball is handed over again at each kick-off.
    _ballIndicator->SetBall(&CurrentMatch().Ball()->GetObject());
    _goalTextBehaviour->KickOffReset();
}

void InGamePanel::OnGoalScored() {
    // The goal text waits for the configured delay. Another goal within it replaces the pending
    // call, as both use the same key.
    CoroutineController::DoAfterGivenTime(player::GameConfig::Instance().GoalConfettiDelay,
                                          engine::Bind(this, &InGamePanel::ShowGoal), kConfettiKey,
                                          /*overrideIfExists=*/true);
}

void InGamePanel::ShowGoal() {
    _goalTextBehaviour->GetObject().SetActive(true);
    // This holds only while play is stopped; once the match is in play again, the marker's update
    // decides anew.
    _ballIndicator->Hide();
}

void InGamePanel::OnOverTime() {
    // Other match types go through overtime without this clock.
    if (CurrentMatch().MatchType() == player::MatchType::ScoreAndTime) {
        _singleScoreContainerBehaviour->GetObject().SetActive(true);
    }
}

void InGamePanel::OnTimeUp() {
    _timesUpContainer->SetActive(true);
}

void InGamePanel::OnAllPopupsClosed() {
    // Several popups may close before the match starts, and the running check keeps each from
    // starting a wait of its own. Once the routine has ended, a popup that closes during play
    // starts it again; the match has already started then, so only the 1.2 seconds are waited.
    if (Nav::Panel()->ActivePanelView().Get() == this && !_bannerDelayRoutine.IsRunning()) {
        _bannerDelayRoutine = StartRoutine(ShowBannerAfterKickOff());
    }
}

engine::Routine InGamePanel::ShowBannerAfterKickOff() {
    co_await engine::WaitUntil([this] { return _matchStarted; });
    co_await engine::WaitForSeconds(kBannerDelay);
    // This has to come before the banner is switched on. The routine still counts as running here,
    // so the handler would answer the banner's opening by hiding it again.
    ZanAdController::BannerVisibilityStateChanged().Unsubscribe(this, &InGamePanel::BannerVisibilityChanged);
    ZanAdController::Instance()->ToggleBannerVisibility(true);
}

// Turns away a banner that opens while the routine is still waiting. Reports of hiding are
// ignored, so its own call does not set it off again.
void InGamePanel::BannerVisibilityChanged(bool opened) {
    if (opened && _bannerDelayRoutine.IsRunning()) {
        ZanAdController::Instance()->ToggleBannerVisibility(false);
    }
}

} // namespace quendrix::screens
