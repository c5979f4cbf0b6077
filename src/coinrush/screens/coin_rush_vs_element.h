#pragma once

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "match/lineup/match_lineup_animation_behaviour.h"
#include "match/teams/team_data.h"

namespace quendrix::engine {
class Animator;
class Image;
class Label;
class RectTransform;
} // namespace quendrix::engine

namespace quendrix::coinrush {

class CoinRushCharacterBehaviour;
struct CoinRushStatistics;

/// The intro of a run: two coloured bars slide in with the player's card, the mode's name and a hint, while a hand
/// shows how to charge; then the bars slide out, after a countdown when that is switched on, and play may start.
class CoinRushVsElement final : public match::MatchLineupAnimationBehaviour {
public:
    void Describe(engine::Fields& fields) override;

    /// Home is the player's team, away the team that is rushed.
    void SetTeamInfos(const match::TeamData& home, const match::TeamData& away);
    void PlayContainersAnim();
    void PlayBottomAnimations();
    void DisposeTutorialScreenAnimation();
    void SetContainersOffScreen();
    /// Shows or hides the starting tutorial.
    void ToggleContainer(bool on);
    /// The current run's player character, or null.
    CoinRushCharacterBehaviour* Player() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Routine ContainersAnim();
    engine::Routine CountdownRoutine();
    void OnMatchStarted();
    void OnMatchEnded(const CoinRushStatistics& statistics);
    void RestTutorialPlayer();

    engine::Ref<engine::Label> _middleAreaText;
    engine::Ref<engine::Image> _middleAreaTextBgImage;
    engine::Ref<engine::Label> _coinRushHintText;
    engine::Ref<engine::Label> _playerNameText;
    engine::Ref<engine::Image> _playerImage;
    engine::Ref<engine::Image> _playerFlagImage;
    engine::Ref<engine::Image> _playerBgImage;
    engine::Ref<engine::Label> _playerLevelText;
    engine::Ref<engine::Label> _playerRankText;
    engine::Ref<engine::Image> _tutorialCircleImage;
    engine::Ref<engine::Image> _tutorialCircleFillImage;
    engine::Ref<engine::Object> _tutorialHandImageRect;
    engine::Ref<engine::Animator> _tutorialPlayerAnimator;
    engine::Ref<engine::RectTransform> _bgFlatColorTop;
    engine::Ref<engine::RectTransform> _bgFlatColorBottom;
    engine::Ref<engine::Object> _playerRankContainer;
    engine::Ref<engine::Object> _startingTutorialContainer;
    engine::Ref<engine::Object> _tutorialContainer;
    engine::Ref<engine::Object> _questContainer;
    engine::Color _circleImageInitialColor = engine::kWhite;
    engine::SpritePtr _defaultAnimSprite;
    float _vsTextwaitTime = 2;
    float _containerAnimTime = 0.5F;
    int _countdownTime = 3;
    match::TeamData _homeTeam;
    // The bottom bar's positions are the top container's, and the other way round.
    engine::Vec2 _topContainerOpenedPosition{0};
    engine::Vec2 _botContainerOpenedPosition{0};
    engine::Vec2 _topContainerClosedPosition{0};
    engine::Vec2 _botContainerClosedPosition{0};
    bool _initialized = false;
    engine::RoutineHandle _bottomAnimations;
};

} // namespace quendrix::coinrush
