/*
 * Switches a goal between its cloth net and a stiff dummy, and tells the cloth which colliders can
 * push it. The start of the field's scaling brings in the dummy; its stop or reset, a goal and the
 * end of time bring back the cloth. Both showing the cloth and changing its colliders end in
 * `ResetNet`.
 */
#include "match/field/goal_net_behaviour.h"

#include "characters/character_behaviour.h"
#include "match/ball/ball_behaviour.h"
#include "match/match_controller.h"

namespace quendrix::match {

void GoalNetBehaviour::Describe(engine::Fields& fields) {
    fields.Required("goalNetCloth", _goalNetCloth);
    fields.Required("dummyNet", _dummyNet);
}

void GoalNetBehaviour::OnCreate() {
    BallBehaviour::ActiveStatusChanged().Subscribe(this, &GoalNetBehaviour::OnBallActiveStatusChanged);
    MatchController::GoalScored().Subscribe(this, &GoalNetBehaviour::ShowClothNet);
    MatchController::TimeUp().Subscribe(this, &GoalNetBehaviour::ShowClothNet);
    GameFieldBehaviour::ScaleStarted().Subscribe(this, &GoalNetBehaviour::ShowDummyNet);
    GameFieldBehaviour::ScaleStopped().Subscribe(this, &GoalNetBehaviour::ShowClothNet);
    GameFieldBehaviour::FieldScaleReseted().Subscribe(this, &GoalNetBehaviour::ShowClothNet);
    GameFieldBehaviour::TeamsSpawned().Subscribe(this, &GoalNetBehaviour::OnTeamsSpawned);
}

void GoalNetBehaviour::OnBallActiveStatusChanged(BallBehaviour& ball, bool active) {
    auto* sphere = dynamic_cast<engine::SphereCollider*>(&ball.BallCollider());
    // Erasing first keeps one pair for a ball that is reported active twice, and removes it when
    // the ball goes inactive.
    std::erase(_interactableSphereColliders, engine::ClothSpherePair{sphere, sphere});
    if (active) {
        _interactableSphereColliders.push_back({sphere, sphere});
    }
    _goalNetCloth->SetSphereColliders(_interactableSphereColliders);
    ResetNet();
}

void GoalNetBehaviour::OnTeamsSpawned(const GameFieldBehaviour::Characters& characters) {
    // The list is built afresh, so characters of an earlier match drop out. Empty places and
    // inactive characters are left out.
    std::vector<engine::Ref<engine::CapsuleCollider>> capsules;
    for (const auto& character : characters) {
        if (character && character->GetObject().IsActiveInHierarchy()) {
            capsules.emplace_back(dynamic_cast<engine::CapsuleCollider*>(&character->CharacterCollider()));
        }
    }
    _goalNetCloth->SetCapsuleColliders(std::move(capsules));
    ResetNet();
}

void GoalNetBehaviour::ShowDummyNet() {
    _goalNetCloth->GetObject().SetActive(false);
    _dummyNet->SetActive(true);
}

void GoalNetBehaviour::ShowClothNet() {
    _dummyNet->SetActive(false);
    ResetNet();
}

void GoalNetBehaviour::ResetNet() {
    // Switching on a cloth that is already on would change nothing, so it goes off first to make
    // it start again.
    _goalNetCloth->GetObject().SetActive(false);
    _goalNetCloth->GetObject().SetActive(true);
}

} // namespace quendrix::match
