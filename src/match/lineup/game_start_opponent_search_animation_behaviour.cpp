/*
 * Puts an opponent search between the inward slide and the countdown of the base class. Two
 * strands run side by side: RunIteration chains the swaps of the away card's name, uniform and
 * flag, while AnnounceOpponent waits by the clock and then exchanges the searching label for the
 * found one. EndSearch closes the search after the last swap and hands control back through
 * CountdownAnimation. When no search is due, the lineup goes directly to that countdown.
 */
#include "match/lineup/game_start_opponent_search_animation_behaviour.h"

#include "engine/tween/ui_tweens.h"
#include "match/game_controller.h"
#include "match/lineup/team_info_container_element.h"
#include "navigation/animations/swap_animation_behaviour.h"
#include "navigation/elements/element_behaviour.h"
#include "player/player_data.h"
#include "progression/customization/customization_item_data.h"

namespace quendrix::match {
namespace {

using engine::Ease;
using Search = GameStartOpponentSearchAnimationBehaviour;

// With 3 the card shows one random team at first, swaps to a second, and then to the opponent.
constexpr int kMinIterationCount = 3;
constexpr float kBlackenSeconds = 1;
constexpr float kFirstSwapDelay = 0.3F;
/// The labels take this long to change places, and are done as the reel comes to rest.
constexpr float kAnnouncementLead = 0.44F;
constexpr float kOpponentShowSeconds = 0.8F;

void ShowTeam(const TeamData& team, engine::Label& name, engine::Image& uniform, engine::Image& flag) {
    name.SetText(team.Name);
    uniform.SetSprite(team.UniformData->Icon);
    flag.SetSprite(TeamInfoContainerElement::GetTournamentTeamSprite(team.TournamentTeam));
}

} // namespace

// No win at all is always the knock-out, however many wins the level takes. With 4 required wins,
// 1 win gives 4 - 1 - 1 = 2, the quarter-final, 2 wins the semi-final and 3 the final. With 6
// required, 1 win gives 4 and falls to the play-off.
const char* RoundTerm(int wins, int requiredWins) {
    if (wins == 0) {
        return "InGameTextsFetch/KnockOut";
    }
    switch (requiredWins - wins - 1) {
        case 0: return "InGameTextsFetch/Final";
        case 1: return "InGameTextsFetch/SemiFinal";
        case 2: return "InGameTextsFetch/QuarterFinal";
        default: return "InGameTextsFetch/Playoff";
    }
}

void Search::Describe(engine::Fields& fields) {
    GameStartAnimationBehaviour::Describe(fields);
    fields.Required("blackenBgImage", _blackenBgImage);
    fields.Required("findingOpponent", _findingOpponentObje);
    fields.Required("foundOpponent", _foundOpponentObje);
    fields.Required("findingOpponentRound", _findingOpponentLocalize);
    fields.Required("foundOpponentRound", _foundOpponentLocalize);
    fields.Required("versusRound", _versusLocalize);
    fields.Required("findingOpponentTextContainer", _findingOpponentTextContainer);
    fields.Required("awayNameAnimation", _awayNameAnimation);
    fields.Required("awayTeamImageAnimation", _awayTeamImageAnimation);
    fields.Required("awayFlagAnimation", _awayFlagAnimation);
    fields.Required("iterationCount", _iterationCount);
    fields.Required("animationDurationCurve", _animationDurationCurve);
    fields.Required("animationTotalDuration", _animationTotalDuration);
    fields.Required("finalStepDurationScaler", _finalStepDurationScaler);
    if (_iterationCount < kMinIterationCount) {
        fields.Fail("iterationCount must be at least 3");
    }
}

void Search::OnCreate() {
    // The authored alpha has to be kept now, because each search sets the image to 0 and fades it
    // back to 0 at the end.
    _blackenAlpha = _blackenBgImage->Color().a;
}

void Search::OnEnable() {
    // For an iteration count of 5 this draws 4 teams: index 0 stands on the card before the first
    // swap, 1 to 3 come by in the steps, and step 4 takes the real opponent instead. They are
    // drawn anew on each enable, before the base class starts the slide.
    _randomTeamData.resize(LastStep());
    std::ranges::generate(_randomTeamData, GameController::GetRandomTeam);
    GameStartAnimationBehaviour::OnEnable();
}

void Search::OnDisable() {
    GameStartAnimationBehaviour::OnDisable();
    _findingOpponentTextContainer->SetActive(false);
}

void Search::SetTeamInfos(const TeamData& home, const TeamData& away) {
    GameStartAnimationBehaviour::SetTeamInfos(home, away);
    // After an odd number of swaps the reels show their other elements, and not those that the card has just filled.
    ShowTeam(SearchesOpponent() ? _randomTeamData.front() : away, _awayNameAnimation->PrimaryElement(),
             _awayTeamImageAnimation->PrimaryElement(), _awayFlagAnimation->PrimaryElement());
}

void Search::AnimationAfterClose() {
    if (SearchesOpponent()) {
        StartRoutine(OppenentSearchAnimation());
    } else {
        CountdownAnimation();
    }
}

engine::Routine Search::OppenentSearchAnimation() {
    ShowBottomView();
    // Made transparent before it is enabled, so that the background does not appear at full
    // strength before the fade.
    _blackenBgImage->SetAlpha(0);
    _blackenBgImage->SetEnabled(true);
    engine::TweenAlpha(*_blackenBgImage, _blackenAlpha, kBlackenSeconds).SetEase(Ease::OutCubic);
    ShowRound();
    VersusContainer().SetActive(true);
    _findingOpponentObje->SetActive(true);
    // Started ahead of the delay below, so its wait counts from here and not from the first swap.
    StartRoutine(AnnounceOpponent());
    co_await engine::WaitForRealSeconds(kFirstSwapDelay);
    RunIteration(1);
}

void Search::ShowRound() {
    const player::PlayerData& player = player::PlayerData::Instance();
    const char* term = RoundTerm(player.WinCountAtCurrentLevel(),
                                 GameController::Instance()->GetRequiredWinCountForLevel(player.Level()));
    for (const auto& label : {_findingOpponentLocalize, _foundOpponentLocalize, _versusLocalize}) {
        label->SetTerm(term);
    }
}

engine::Routine Search::AnnounceOpponent() {
    co_await engine::WaitForRealSeconds(_animationTotalDuration - kAnnouncementLead);
    // Subscribing this late keeps the label's activation at the start of the search from being
    // taken for its hiding.
    _findingOpponentObje->ActivationStatusChanged().Subscribe(this, &Search::OnFindingHidden);
    _findingOpponentObje->SetActive(false);
}

void Search::OnFindingHidden() {
    // Serves one search only. Left in place, the subscription would also answer when the next
    // search activates the label.
    _findingOpponentObje->ActivationStatusChanged().Unsubscribe(this, &Search::OnFindingHidden);
    _foundOpponentObje->SetActive(true);
    engine::TweenAlpha(*_blackenBgImage, 0, kBlackenSeconds).SetEase(Ease::InCubic).OnComplete(this, [this] {
        _blackenBgImage->SetEnabled(false);
    });
}

// For 5 iterations the curve is sampled at 0.2, 0.4, 0.6 and 0.8, so neither of its ends is read.
float Search::StepWeight(int step) const {
    const float weight =
        _animationDurationCurve.Evaluate(static_cast<float>(step) / static_cast<float>(_iterationCount));
    return step == LastStep() ? weight * _finalStepDurationScaler : weight;
}

// Shares the total duration out by weight: weights of 1, 1 and 2 over 4 seconds give 1, 1 and 2
// seconds. The final scaler is part of the sum too, so it lengthens the last step at the cost of
// the others and the total stays the same. The weights must not add up to 0.
float Search::StepDuration(int step) const {
    float total = 0;
    for (int each = 1; each <= LastStep(); ++each) {
        total += StepWeight(each);
    }
    return _animationTotalDuration * StepWeight(step) / total;
}

void Search::RunIteration(int step) {
    const bool isLast = step == LastStep();
    // The incoming team is written to the secondary elements before the swaps start. The index
    // stays in range, since only steps below LastStep() read the random teams.
    ShowTeam(isLast ? AwayTeam() : _randomTeamData[step], _awayNameAnimation->SecondaryElement(),
             _awayTeamImageAnimation->SecondaryElement(), _awayFlagAnimation->SecondaryElement());
    const float duration = StepDuration(step);
    _awayTeamImageAnimation->Run(duration, {}, isLast);
    _awayFlagAnimation->Run(duration, {}, isLast);
    const auto next = [this, step, isLast] {
        if (isLast) {
            StartRoutine(EndSearch());
        } else {
            RunIteration(step + 1);
        }
    };
    // Only the name's swap carries the continuation. All three get the same duration, and a
    // callback on each would start the next step three times.
    _awayNameAnimation->Run(duration, engine::Bind(this, next), isLast);
}

engine::Routine Search::EndSearch() {
    co_await engine::WaitForRealSeconds(kOpponentShowSeconds);
    _foundOpponentObje->SetActive(false, {}, /*animate=*/false);
    // CountdownAnimation switches the container on again, this time for the versus text and the
    // countdown.
    VersusContainer().SetActive(false);
    CountdownAnimation();
}

} // namespace quendrix::match
