#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace quendrix::engine {
class Animator;
class Image;
class Label;
} // namespace quendrix::engine
namespace quendrix::characters {
class PlayerController;
}

namespace quendrix::screens {

/// Teaches the shot and the slide: with a demonstration under the lineup, and with a hint the first few times that the
/// player is fully charged.
class TutorialBehaviour final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void ToggleBottomTutorial(bool value) { _bottomTutorial->SetActive(value); }
    /// A shot, a slide, and both again.
    void PlayBottomTutorialAnimation();
    void SetHintText(std::string text, bool on);

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Image& PlayerPicture() const;
    void RestPlayerPicture();

    void OnMatchStarted();
    void OnMatchEnded() { SetHintText({}, false); }
    void OnPlayerFullyCharged(bool charged);

    engine::Ref<engine::Label> _centerHintText;
    engine::Ref<engine::Label> _topHintText;
    engine::Ref<engine::Image> _btCircleImage;
    engine::Ref<engine::Image> _btCircleFillImage;
    /// Its object carries the picture.
    engine::Ref<engine::Animator> _btPlayerAnimator;
    engine::Ref<engine::Object> _hand;
    engine::Ref<engine::Object> _bottomTutorial;
    engine::Color _circleImageInitialColor;

    engine::SpritePtr _defaultAnimSprite;
    engine::Ref<characters::PlayerController> _playerController;
};

} // namespace quendrix::screens
