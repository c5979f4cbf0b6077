/*
 * Answers who has the ball and turns hits, tackles and transfers into statistics. No holder is
 * stored in the match: the characters are asked each time. A hit releases the ball from everyone,
 * while a transfer announces the new holder and may move the human to it.
 */
#include "characters/character_behaviour.h"
#include "engine/physics/rigidbody.h"
#include "match/ball/ball_behaviour.h"
#include "match/field/game_field_behaviour.h"
#include "match/match_controller.h"
#include "player/config/game_config.h"

namespace quendrix::match {
namespace {

bool HasBall(const engine::Ref<characters::CharacterBehaviour>& character) {
    return character && character->HasBall();
}

} // namespace

BallBehaviour* MatchController::Ball() const {
    return _gameField ? _gameField->Ball() : nullptr;
}

bool MatchController::BallHasOwner() const {
    return std::ranges::any_of(_players, HasBall);
}

MatchController::Characters MatchController::BallOwners() const {
    Characters owners;
    std::ranges::copy_if(_players, std::back_inserter(owners), HasBall);
    return owners;
}

// Characters let go first, then listeners hear of a null holder, and the ball's own owner is
// cleared last. A listener that asks the ball during the event therefore comes before that last
// step. Without a ball the event is still raised, with null for both.
void MatchController::ReleaseBallFromAll() {
    for (const auto& owner : BallOwners()) {
        owner->SetBallBehaviour(nullptr);
    }
    BallBehaviour* ball = Ball();
    _ballKeeperChanged.Raise(nullptr, ball);
    if (ball != nullptr) {
        ball->SetBallOwner(nullptr);
    }
}

void MatchController::LockBall(bool locked) const {
    if (BallBehaviour* ball = Ball()) {
        ball->Rigidbody().SetKinematic(locked);
    }
}

void MatchController::OnBallHit(Character& character) {
    if (PlayerStatistics* statistics = _matchStatistics.StatisticsOf(&character)) {
        ++statistics->Shoot;
    }
    ReleaseBallFromAll();
}

void MatchController::OnSuccesfulTackle(Character& tackler, bool sliding) {
    if (PlayerStatistics* statistics = _matchStatistics.StatisticsOf(&tackler)) {
        ++(sliding ? statistics->Slide : statistics->Tackle);
    }
}

void MatchController::OnBallTransferred(Character* previousHolder, Character* receiver, BallBehaviour& ball) {
    _ballKeeperChanged.Raise(receiver, &ball);
    PlayerStatistics* statistics = _matchStatistics.StatisticsOf(receiver);
    // A null receiver has no row, so this return also guards the uses of `receiver` below.
    if (statistics == nullptr) {
        return;
    }
    if (player::GameConfig::Instance().CharacterSwitchEnabled && receiver->Side() == Side::Home) {
        SwitchPlayer(*receiver);
    }
    // Taking a loose ball adds one possession; taking it from a holder adds one steal and one
    // possession.
    if (previousHolder != nullptr) {
        ++statistics->Steal;
    }
    ++statistics->BallPossession;
}

} // namespace quendrix::match
