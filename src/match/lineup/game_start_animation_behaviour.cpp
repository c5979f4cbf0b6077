/*
 * Runs the lineup as a chain of callbacks. Enabling the component slides both cards to their
 * authored positions, and the end of that slide leads through AnimationAfterClose to the versus
 * banner, an optional wait, the countdown coroutine and the slide back out. SetTeamInfos has to
 * come before the inward slide ends, because the teams it stores are the ones handed to the versus
 * event. A subclass can step in by overriding AnimationAfterClose, and must then call
 * CountdownAnimation itself for the chain to go on.
 */
#include "match/lineup/game_start_animation_behaviour.h"

#include "engine/tween/ui_tweens.h"
#include "engine/ui/label.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "match/game_controller.h"
#include "match/lineup/team_info_container_element.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "screens/hud/tutorial_behaviour.h"

namespace quendrix::match {
namespace {

using engine::Vec2;
using foundation::CoroutineController;
using player::GameConfig;

// The comparison is a strict less-than, so level 3 still gets the tutorial and level 4 is the
// first that can get the quest strip.
constexpr int kFirstLevelWithoutTutorial = 4;

} // namespace

void GameStartAnimationBehaviour::Describe(engine::Fields& fields) {
    fields.Required("tutorialBehaviour", _tutorialBehaviour);
    fields.Required("homeTeamElement", HomeTeamElement);
    fields.Required("awayTeamElement", AwayTeamElement);
    fields.Required("countDownText", _countDownText);
    fields.Required("versusText", _versusText);
    fields.Required("versusContainer", _versusContainer);
    fields.Required("questStrip", _questStrip);
}

bool GameStartAnimationBehaviour::SearchesOpponent() {
    return GameConfig::Instance().OpponentSearchEnabled &&
           GameController::Instance()->CurrentMatchMode() != LineupMode::RematchLineup;
}

// With quests disabled this holds at any level, so ShowBottomView then never turns to the quest
// strip.
bool GameStartAnimationBehaviour::TutorialEnabled() {
    return player::PlayerData::Instance().Level() < kFirstLevelWithoutTutorial || !GameConfig::Instance().QuestsEnabled;
}

// With a show time of 2.5 the wait is 2.5 with the tutorial and 1.5 without it. A show time of 1
// or less can bring the result to zero or below, which CountdownAnimation takes as no wait at all.
float GameStartAnimationBehaviour::VSWaitTime() {
    if (SearchesOpponent()) {
        return 0;
    }
    return GameConfig::Instance().VersusTextShowTime - (TutorialEnabled() ? 0.0F : 1.0F);
}

// Keeps its own copies, since the versus event is raised later, from the tween's callback.
void GameStartAnimationBehaviour::SetTeamInfos(const TeamData& home, const TeamData& away) {
    _homeTeam = home;
    _awayTeam = away;
    IsLeaderboardMatch = GameController::LeaderboardEnabled() && away.IsLeaderboardPlayer;
    HomeTeamElement->Initialize(home, IsLeaderboardMatch);
    AwayTeamElement->Initialize(away, IsLeaderboardMatch);
}

void GameStartAnimationBehaviour::OnEnable() {
    _countDownText->SetText(std::to_string(GameConfig::Instance().VersusCountdownTime));
    _countDownText->GetObject().SetActive(false);
    _questStrip->SetActive(false);
    _versusContainer->SetActive(false);
    _versusText->SetActive(false);
    _versusText->Parent()->SetActive(false);
    // The rest positions are read on the first enable only. Later the cards stand where the last
    // outward slide left them, and reading them again would move the rest position by a card's
    // height each time.
    if (!std::exchange(_initialized, true)) {
        _homeContainerClosedPosition = HomeTeamElement->Container->AnchoredPosition();
        _awayContainerClosedPosition = AwayTeamElement->Container->AnchoredPosition();
    }
    // Needs the rest positions from above, as the opened ones are computed from them.
    HomeTeamElement->Container->SetAnchoredPosition(HomeContainerOpenedPosition());
    AwayTeamElement->Container->SetAnchoredPosition(AwayContainerOpenedPosition());
    CloseAnimation();
    _tutorialBehaviour->PlayBottomTutorialAnimation();
}

void GameStartAnimationBehaviour::OnDisable() {
    _countDownText->GetObject().SetActive(false);
}

// One card height above the rest position: a card 400 high that rests at y 0 starts from y 400.
Vec2 GameStartAnimationBehaviour::HomeContainerOpenedPosition() const {
    return _homeContainerClosedPosition + Vec2(0, HomeTeamElement->Container->Height());
}

Vec2 GameStartAnimationBehaviour::AwayContainerOpenedPosition() const {
    return _awayContainerClosedPosition - Vec2(0, AwayTeamElement->Container->Height());
}

void GameStartAnimationBehaviour::ShowCards(bool shown) const {
    HomeTeamElement->Container->GetObject().SetActive(shown);
    AwayTeamElement->Container->GetObject().SetActive(shown);
}

void GameStartAnimationBehaviour::SlideCards(const Vec2& home, const Vec2& away, std::function<void()> onAnimationEnd) {
    const float seconds = GameConfig::Instance().VersusContainerAnimTime;
    // Both tweens last equally long, so only the home card's carries the callback, which therefore
    // runs once per slide.
    engine::TweenAnchoredPosition(*AwayTeamElement->Container, away, seconds);
    engine::TweenAnchoredPosition(*HomeTeamElement->Container, home, seconds)
        .OnComplete(this, std::move(onAnimationEnd));
}

void GameStartAnimationBehaviour::CloseAnimation() {
    // The previous run ended by deactivating the cards, so they have to be switched on before they
    // can slide in.
    ShowCards(true);
    _closeAnimationBegin.Raise();
    SlideCards(_homeContainerClosedPosition, _awayContainerClosedPosition, [this] { AnimationAfterClose(); });
}

void GameStartAnimationBehaviour::CountdownAnimation() {
    _versusText->SetActive(!SearchesOpponent());
    _versusText->Parent()->SetActive(true);
    _versusContainer->SetActive(true);
    RaiseVersusAnimCompleted(_homeTeam, _awayTeam);
    ShowBottomView();
    if (const float wait = VSWaitTime(); wait > 0) {
        CoroutineController::DoAfterGivenTime(wait, engine::Bind(this, &GameStartAnimationBehaviour::StartCountdown));
    } else {
        StartCountdown();
    }
}

void GameStartAnimationBehaviour::ShowBottomView() {
    if (TutorialEnabled()) {
        _tutorialBehaviour->ToggleBottomTutorial(true);
    } else {
        _questStrip->SetActive(true);
    }
}

void GameStartAnimationBehaviour::StartCountdown() {
    const GameConfig& config = GameConfig::Instance();
    if (config.MSACountdownEnabled) {
        _versusText->SetActive(false);
        _countDownText->GetObject().SetActive(true);
    }
    // With the countdown disabled the coroutine gets 0, skips its loop and goes straight to
    // OpenAnimation, without raising CountdownIterated.
    const int seconds = config.MSACountdownEnabled ? config.VersusCountdownTime : 0;
    CoroutineController::StartCoroutine(CountDownCoroutine(seconds).WithKey("GameStartAnimationCountDown"));
}

engine::Routine GameStartAnimationBehaviour::CountDownCoroutine(int seconds) {
    while (seconds > 0) {
        _countDownText->SetText(std::to_string(seconds));
        // Decremented before it is raised: from 3 the label shows 3, 2, 1 while listeners receive
        // 2, 1, 0.
        RaiseCountdownIterated(--seconds);
        co_await engine::WaitForSeconds(1);
    }
    OpenAnimation();
}

void GameStartAnimationBehaviour::OpenAnimation() {
    _countDownText->GetObject().SetActive(false);
    _versusContainer->SetActive(false);
    // Both bottom views are switched off without asking which one ShowBottomView had chosen.
    _tutorialBehaviour->ToggleBottomTutorial(false);
    _questStrip->SetActive(false);
    SlideCards(HomeContainerOpenedPosition(), AwayContainerOpenedPosition(), [this] {
        // Off the screen they would still be painted in every frame of the match.
        ShowCards(false);
        RaiseCountdownFinished();
        _openAnimationComplete.Raise();
    });
}

} // namespace quendrix::match
