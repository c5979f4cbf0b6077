#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace quendrix::engine {
class Image;
} // namespace quendrix::engine

namespace quendrix::navigation {

class ButtonElement;
class DropdownMenuElement;

enum class ButtonAnimationState { Idle, AnimatingDown, Down, AnimatingUp };

/// Sinks and tints a button's face while it is pressed. Even the quickest tap shows the whole press.
class ButtonClickAnimationBehaviour : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    ButtonAnimationState State() const { return _state; }
    /// Gives the face one colour, pressed or not.
    void OnButtonColorSet(const engine::Color& main, const engine::Color& shadow);

protected:
    void OnLoaded() override { Initialize(); }
    void OnCreate() override;
    virtual void DownAnimation();
    virtual void UpAnimation();
    virtual void OnDown();
    virtual void OnUp();

private:
    void Initialize();
    /// `direction` is 1 for in and -1 for out. Gives the face's tween.
    engine::Tween Move(float direction) const;

    engine::Ref<ButtonElement> _button;
    engine::Ref<engine::Image> _buttonImage;
    engine::Vec2 _movement{0};
    /// Where these are not authored, the face darkens a little and then gets back the colour it had.
    std::optional<engine::Color> _defaultColor;
    std::optional<engine::Color> _pressedColor;
    /// May be empty.
    engine::Ref<engine::Object> _shadowImage;
    engine::Vec2 _shadowMovement{0};

    ButtonAnimationState _state = ButtonAnimationState::Idle;
    engine::Tween _downTweener;
    engine::Color _colorBeforePress;
};

/// Also tints an arrow on the face.
class ButtonWithArrowAnimationBehaviour final : public ButtonClickAnimationBehaviour {
public:
    void Describe(engine::Fields& fields) override;

private:
    void DownAnimation() override;
    void UpAnimation() override;

    engine::Ref<engine::Image> _arrowImage;
    engine::Color _arrowDefaultColor{0.321F, 0.8F, 0.321F, 1};
    engine::Color _arrowPressedColor{0.2313F, 0.58F, 0.2313F, 1};
};

/// Does not sink while its menu slides.
class DropdownButtonAnimationBehaviour final : public ButtonClickAnimationBehaviour {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnDown() override;

    engine::Ref<DropdownMenuElement> _dropdown;
};

} // namespace quendrix::navigation
