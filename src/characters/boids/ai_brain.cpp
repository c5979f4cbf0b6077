/*
 * Keeps one team's picture of the match and answers its boids' questions about it. InitializeBrain
 * stores the preset and parameters, fills the context from the field and subscribes to the match
 * events. Their handlers then track the ball's holder, the scorer and the result, while OnUpdate
 * finds the boid nearest to the ball. The subscriptions end with the match or with Dispose, so
 * InitializeBrain has to run again before another match is followed.
 */
#include "characters/boids/ai_brain.h"

#include "characters/bots/helpers/nearest.h"
#include "engine/physics/collider.h"
#include "match/ball/ball_behaviour.h"
#include "match/field/game_field_behaviour.h"
#include "match/match_controller.h"

namespace quendrix::characters {

using match::MatchController;

void AIBrain::Describe(engine::Fields& fields) {
    fields.Required("boundingBox", _boundingBox);
}

void AIBrain::InitializeBrain(MatchController& matchController, const TeamPreset& preset,
                              const BoidParameters& parameters, const BrainContext::Characters& homePlayers,
                              const BrainContext::Characters& awayPlayers) {
    const match::GameFieldBehaviour& field = *matchController.GameField();
    _preset = preset;
    _parameters = parameters;
    // Members not named here, Baller and ClosestBoidToBall, start out empty, so the context keeps
    // nothing of an earlier match.
    _context = {.Ball = field.Ball(),
                .AwayPlayers = awayPlayers,
                .HomePlayers = homePlayers,
                .HomeGoalTransform = &field.GetHomeGoalTransform(),
                .AwayGoalTransform = &field.GetAwayGoalTransform(),
                .MatchController = &matchController};
    matchController.BallKeeperChanged().Subscribe(this, &AIBrain::OnBallKeeperChanged);
    MatchController::GoalScored().Subscribe(this, &AIBrain::OnGoalScored);
    MatchController::MatchStarted().Subscribe(this, &AIBrain::OnMatchStarted);
    MatchController::MatchEnded().Subscribe(this, &AIBrain::OnMatchEnded);
    MatchController::TimeUp().Subscribe(this, &AIBrain::OnTimeUp);
    _initialized = true;
    _matchDraw = false;
}

void AIBrain::Dispose() {
    // The flag is cleared in the same step, so a second call, or one before InitializeBrain, does
    // nothing.
    if (std::exchange(_initialized, false)) {
        _scorerChar = nullptr;
        UnregisterEvents();
    }
}

void AIBrain::UnregisterEvents() {
    // The keeper event belongs to one controller and needs it to be set. The others are static and
    // are left in any case.
    if (_context.MatchController) {
        _context.MatchController->BallKeeperChanged().Unsubscribe(this, &AIBrain::OnBallKeeperChanged);
    }
    MatchController::GoalScored().Unsubscribe(this, &AIBrain::OnGoalScored);
    MatchController::MatchStarted().Unsubscribe(this, &AIBrain::OnMatchStarted);
    MatchController::MatchEnded().Unsubscribe(this, &AIBrain::OnMatchEnded);
    MatchController::TimeUp().Unsubscribe(this, &AIBrain::OnTimeUp);
}

int AIBrain::AddBoid(IBoid& boid) {
    _boids.emplace_back(&boid);
    // The third boid gets 2. RemoveBoid closes the gap in the vector, so after a removal the
    // number may no longer be an index into GetBoids.
    return GetBoidCount() - 1;
}

void AIBrain::RemoveBoid(const IBoid& boid) {
    std::erase_if(_boids, [&](const engine::Ref<IBoid>& member) { return member == &boid; });
}

bool AIBrain::InsideBounds(const IBoid& boid) const {
    return _boundingBox->Bounds().Contains(boid.GetPosition());
}

std::pair<engine::Object*, TeamPreset::Table> AIBrain::GetClosestPoint(const IBoid& boid) const {
    const std::vector places{_positions.LeftDefense, _positions.CenterDefense, _positions.RightDefense,
                             _positions.LeftAttack, _positions.RightAttack};
    // The tables are matched to the places by index, so both lists must keep the same order: the
    // left attack place is number 3 and so takes the left attacker's table.
    const std::array tables{_preset.LeftDefenderConfig, _preset.CenterDefenderConfig, _preset.RightDefenderConfig,
                            _preset.LeftAttackerConfig, _preset.RightAttackerConfig};
    engine::Object* nearest = Nearest(
        places, [&](const engine::Object& place) { return glm::distance(place.Position(), boid.GetPosition()); });
    if (nearest == nullptr) {
        // The right defender's table only fills the pair here; a caller tells this case by the
        // null place.
        return {nullptr, _preset.RightDefenderConfig};
    }
    return {nearest, tables[std::find(places.begin(), places.end(), nearest) - places.begin()]};
}

void AIBrain::OnUpdate() {
    // When any of these fails, ClosestBoidToBall stays as it last was.
    if (_matchInProgress && _context.Ball && !_boids.empty()) {
        const engine::Vec3 ball = _context.Ball->GetObject().Position();
        _context.ClosestBoidToBall =
            Nearest(_boids, [&](const IBoid& boid) { return glm::distance(boid.GetPosition(), ball); });
    }
}

void AIBrain::OnBallKeeperChanged(CharacterBehaviour* keeper, match::BallBehaviour* /*ball*/) {
    _context.Baller = keeper;
}

void AIBrain::OnGoalScored(match::GoalReason /*reason*/, CharacterBehaviour* scorer, match::Side side) {
    _scorerChar = scorer;
    _scoreSide = side;
}

void AIBrain::OnMatchStarted() {
    _matchInProgress = true;
    _matchDraw = false;
}

void AIBrain::OnMatchEnded() {
    _matchInProgress = false;
    // The context, the scorer and the result remain, so they can still be read after the match.
    UnregisterEvents();
}

void AIBrain::OnTimeUp() {
    // Only the first time-up after InitializeBrain is handled. It turns the score side from the
    // last scorer's into the winner's, and no winner means a draw.
    MatchController::TimeUp().Unsubscribe(this, &AIBrain::OnTimeUp);
    if (_context.MatchController) {
        _scoreSide = _context.MatchController->MatchStatistics().Winner();
        _matchDraw = _scoreSide == match::Side::None;
    }
}

} // namespace quendrix::characters
