#pragma once

#include <vector>

#include "engine/physics/cloth.h"
#include "match/field/game_field_behaviour.h"

namespace quendrix::match {

/// Lets the ball and the characters push a goal's cloth net, and shows a stiff one while the field shrinks.
class GoalNetBehaviour final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;

    void OnBallActiveStatusChanged(BallBehaviour& ball, bool active);
    void OnTeamsSpawned(const GameFieldBehaviour::Characters& characters);
    void ShowDummyNet();
    void ShowClothNet();
    /// Starts the cloth flat again.
    void ResetNet();

    engine::Ref<engine::Cloth> _goalNetCloth;
    engine::Ref<engine::Object> _dummyNet;
    std::vector<engine::ClothSpherePair> _interactableSphereColliders;
};

} // namespace quendrix::match
