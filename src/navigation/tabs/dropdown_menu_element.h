#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace quendrix::engine {
class Button;
class RectTransform;
} // namespace quendrix::engine

namespace quendrix::navigation {

class ButtonElement;

/// Slides a container of buttons out from under a button and back. Choosing one of them closes it, and so does any
/// popup; it is always closed when it is switched on.
class DropdownMenuElement final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    bool Animating() const { return _slide.IsActive(); }
    /// Opens or closes the menu, unless it is sliding.
    void OnClick();
    void AnimateSettings(bool open);
    void ActivateButtons(bool value) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnPopupOpen();
    void FinishSlide() const;

    engine::Ref<ButtonElement> _dropdownButton;
    engine::Ref<engine::RectTransform> _buttonsContainer;
    std::vector<engine::Ref<engine::Button>> _buttons;
    engine::Vec2 _changeAmount{0};
    float _openDuration = 0.3F;
    engine::Ease _openEase = engine::Ease::OutBack;
    float _closeDuration = 0.2F;
    engine::Ease _closeEase = engine::Ease::InBack;

    engine::Vec2 _initialPosition{0};
    engine::Tween _slide;
    bool _dropdownOpened = false;
};

} // namespace quendrix::navigation
