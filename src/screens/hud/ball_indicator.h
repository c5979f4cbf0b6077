#pragma once

#include "engine/scene/component.h"

namespace quendrix::engine {
class Camera;
class Image;
class RectTransform;
} // namespace quendrix::engine
namespace quendrix::characters {
class CharacterBehaviour;
}

namespace quendrix::screens {

/// While the ball is out of the picture, a marker rides the edge of the screen towards it, in the colour of the side
/// that has it, inside the screen's margin. Its own object fills the screen.
class BallIndicator final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// It follows once it has both, during play.
    void SetCamera(engine::Camera* gameCam);
    void SetBall(engine::Object* ball) { _ball = ball; }
    /// Null while nobody has the ball.
    void OnBallKeeperChanged(const characters::CharacterBehaviour* keeper);
    /// Until play goes on.
    void Hide();

private:
    void OnLateUpdate() override;

    engine::Ref<engine::RectTransform> _ballIndicatorTransform;
    engine::Ref<engine::Image> _ballIndicatorBackgroundImage;
    engine::Color _ballIndicatorDefaultColor;
    /// Canvas units kept free along each edge.
    float _margin = 0;

    engine::Ref<engine::Camera> _gameCam;
    engine::Ref<engine::Object> _ball;
};

} // namespace quendrix::screens
