#pragma once

#include <functional>

#include "match/lineup/match_lineup_animation_behaviour.h"
#include "match/teams/team_data.h"

namespace quendrix::engine {
class Label;
}
namespace quendrix::screens {
class TutorialBehaviour;
}

namespace quendrix::match {

class TeamInfoContainerElement;

/// The lineup, played each time it is switched on: the home card comes from above and the away card from below, they
/// stand for the versus banner and the countdown, and they part again.
class GameStartAnimationBehaviour : public MatchLineupAnimationBehaviour {
public:
    void Describe(engine::Fields& fields) override;

    /// Comes after the switch-on, while the cards are still on their way in.
    virtual void SetTeamInfos(const TeamData& home, const TeamData& away);

    /// The cards start to slide in; they have slid out.
    engine::Event<>& CloseAnimationBegin() { return _closeAnimationBegin; }
    engine::Event<>& OpenAnimationComplete() { return _openAnimationComplete; }

    engine::Ref<TeamInfoContainerElement> HomeTeamElement;
    engine::Ref<TeamInfoContainerElement> AwayTeamElement;
    /// The opponent is a player from a leaderboard that is in use.
    bool IsLeaderboardMatch = false;

protected:
    /// The search is switched on, and this is no rematch.
    static bool SearchesOpponent();

    void OnEnable() override;
    void OnDisable() override;

    /// Runs once the cards are in place.
    virtual void AnimationAfterClose() { CountdownAnimation(); }
    void CountdownAnimation();
    /// The tutorial for newcomers, and later the day's quests.
    void ShowBottomView();

    const TeamData& AwayTeam() const { return _awayTeam; }
    engine::Object& VersusContainer() const { return *_versusContainer; }

private:
    static bool TutorialEnabled();
    /// In real seconds.
    static float VSWaitTime();

    engine::Vec2 HomeContainerOpenedPosition() const;
    engine::Vec2 AwayContainerOpenedPosition() const;
    void ShowCards(bool shown) const;
    void SlideCards(const engine::Vec2& home, const engine::Vec2& away, std::function<void()> onAnimationEnd);
    void CloseAnimation();
    void OpenAnimation();
    void StartCountdown();
    engine::Routine CountDownCoroutine(int seconds);

    engine::Ref<screens::TutorialBehaviour> _tutorialBehaviour;
    engine::Ref<engine::Label> _countDownText;
    engine::Ref<engine::Object> _versusText;
    engine::Ref<engine::Object> _versusContainer;
    engine::Ref<engine::Object> _questStrip;

    engine::Event<> _closeAnimationBegin;
    engine::Event<> _openAnimationComplete;
    TeamData _homeTeam;
    TeamData _awayTeam;
    /// Where the cards rest, as they were authored.
    engine::Vec2 _homeContainerClosedPosition;
    engine::Vec2 _awayContainerClosedPosition;
    bool _initialized = false;
};

} // namespace quendrix::match
