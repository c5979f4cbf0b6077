#pragma once

#include <utility>
#include <vector>

#include "characters/boids/boid.h"
#include "characters/boids/boid_parameters.h"
#include "characters/boids/team_preset.h"
#include "engine/scene/component.h"
#include "match/field/positions.h"
#include "match/match_types.h"

namespace quendrix::match {
class BallBehaviour;
class MatchController;
} // namespace quendrix::match

namespace quendrix::characters {

/// What a whole team of boids knows about the match.
struct BrainContext {
    using Characters = std::vector<engine::Ref<CharacterBehaviour>>;

    engine::Ref<match::BallBehaviour> Ball;
    Characters AwayPlayers;
    Characters HomePlayers;
    /// Who holds the ball.
    engine::Ref<CharacterBehaviour> Baller;
    engine::Ref<engine::Object> HomeGoalTransform;
    engine::Ref<engine::Object> AwayGoalTransform;
    engine::Ref<match::MatchController> MatchController;
    engine::Ref<IBoid> ClosestBoidToBall;
};

/// One team's flock, and its view of the match. A field has two.
class AIBrain final : public engine::Component {
public:
    /// `boundingBox`: the collider whose bounds the boids keep to.
    void Describe(engine::Fields& fields) override;

    void InitializeBrain(match::MatchController& matchController, const TeamPreset& preset,
                         const BoidParameters& parameters, const BrainContext::Characters& homePlayers,
                         const BrainContext::Characters& awayPlayers);
    void SetPositions(const match::Positions& positions) { _positions = positions; }
    void Dispose();

    /// Returns the boid's place in the team's round of turns. Those of the others stay as they are when one leaves.
    int AddBoid(IBoid& boid);
    void RemoveBoid(const IBoid& boid);
    int GetBoidCount() const { return static_cast<int>(_boids.size()); }
    const std::vector<engine::Ref<IBoid>>& GetBoids() const { return _boids; }

    const BoidParameters& Parameters() const { return _parameters; }
    const BrainContext& GetContext() const { return _context; }
    engine::Collider& GetBoundingVolume() const { return *_boundingBox; }
    bool InsideBounds(const IBoid& boid) const;
    /// The place of the lineup nearest to the boid, and the preset's table for it.
    std::pair<engine::Object*, TeamPreset::Table> GetClosestPoint(const IBoid& boid) const;

    /// Null until a goal.
    CharacterBehaviour* GetScorerChar() const { return _scorerChar.Get(); }
    /// Who scored last, or who won when the time ran out.
    match::Side GetScoreSide() const { return _scoreSide; }
    bool MatchDraw() const { return _matchDraw; }

private:
    void OnUpdate() override;

    void OnBallKeeperChanged(CharacterBehaviour* keeper, match::BallBehaviour* ball);
    void OnGoalScored(match::GoalReason reason, CharacterBehaviour* scorer, match::Side side);
    void OnMatchStarted();
    void OnMatchEnded();
    void OnTimeUp();
    void UnregisterEvents();

    engine::Ref<engine::Collider> _boundingBox;
    TeamPreset _preset;
    BoidParameters _parameters;
    match::Positions _positions;
    std::vector<engine::Ref<IBoid>> _boids;
    BrainContext _context;
    engine::Ref<CharacterBehaviour> _scorerChar;
    match::Side _scoreSide = match::Side::None;
    bool _initialized = false;
    bool _matchInProgress = false;
    bool _matchDraw = false;
};

} // namespace quendrix::characters
