#pragma once

#include <vector>

#include "engine/tween/curve.h"
#include "match/lineup/game_start_animation_behaviour.h"

namespace quendrix::engine {
class Image;
}
namespace quendrix::navigation {
class ElementBehaviour;
class SwapImageAnimationBehaviour;
class SwapTextAnimationBehaviour;
} // namespace quendrix::navigation

namespace quendrix::match {

/// The term that names a match after the wins that the level still takes: a semi-final when it takes two.
const char* RoundTerm(int wins, int requiredWins);

/// A lineup whose away card first spins through other teams like a slot machine, and comes to rest on the opponent.
class GameStartOpponentSearchAnimationBehaviour final : public GameStartAnimationBehaviour {
public:
    void Describe(engine::Fields& fields) override;
    void SetTeamInfos(const TeamData& home, const TeamData& away) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void AnimationAfterClose() override;

    engine::Routine OppenentSearchAnimation();
    void ShowRound();
    engine::Routine AnnounceOpponent();
    void OnFindingHidden();
    /// Steps count from 1, and the last brings the opponent.
    int LastStep() const { return _iterationCount - 1; }
    float StepWeight(int step) const;
    float StepDuration(int step) const;
    void RunIteration(int step);
    engine::Routine EndSearch();

    engine::Ref<engine::Image> _blackenBgImage;
    engine::Ref<navigation::ElementBehaviour> _findingOpponentObje;
    engine::Ref<navigation::ElementBehaviour> _foundOpponentObje;
    engine::Ref<engine::Label> _findingOpponentLocalize;
    engine::Ref<engine::Label> _foundOpponentLocalize;
    engine::Ref<engine::Label> _versusLocalize;
    engine::Ref<engine::Object> _findingOpponentTextContainer;
    engine::Ref<navigation::SwapTextAnimationBehaviour> _awayNameAnimation;
    engine::Ref<navigation::SwapImageAnimationBehaviour> _awayTeamImageAnimation;
    engine::Ref<navigation::SwapImageAnimationBehaviour> _awayFlagAnimation;
    /// How many teams the card shows, the opponent included.
    int _iterationCount = 0;
    /// The steps' lengths relative to each other, from the start of the search at 0 to its end at 1.
    engine::AnimationCurve _animationDurationCurve;
    float _animationTotalDuration = 0;
    float _finalStepDurationScaler = 1;

    std::vector<TeamData> _randomTeamData;
    float _blackenAlpha = 0;
};

} // namespace quendrix::match
