/*
 * Drives a button's face through four states: idle, animating down, down and animating up. Pointer
 * events start a leg only from a resting state, and a release during the downward leg waits for
 * that leg to end. The subclasses hook into this cycle, one to tint an arrow along with each leg,
 * the other to refuse a press before it begins.
 */
#include "navigation/animations/button_click_animations.h"

#include "engine/ui/image.h"
#include "navigation/elements/button_element.h"
#include "navigation/tabs/dropdown_menu_element.h"

namespace quendrix::navigation {
namespace {

constexpr float kPressSeconds = 0.1F;
constexpr engine::Color kPressShade{0.92F, 0.92F, 0.92F, 1};

engine::Tween MoveBy(engine::Object& object, const engine::Vec2& offset) {
    // The goal is relative to where the object stands now, so a leg must not start before the last
    // one has ended. With an offset of (0, -8), a face at (10, 20) goes to (10, 12), and the
    // opposite offset brings it back. The depth becomes 0.
    const engine::Vec3 to(engine::Vec2(object.LocalPosition()) + offset, 0);
    return engine::TweenLocalPosition(object, to, kPressSeconds).SetEase(engine::Ease::Linear);
}

} // namespace

void ButtonClickAnimationBehaviour::Describe(engine::Fields& fields) {
    fields.Optional("button", _button);
    fields.Optional("buttonImage", _buttonImage);
    fields.Required("movement", _movement);
    fields.Optional("defaultColor", _defaultColor);
    fields.Optional("pressedColor", _pressedColor);
    fields.Optional("shadowImage", _shadowImage);
    fields.Optional("shadowMovement", _shadowMovement);
}

// Falls back to the components on this object. It has to run before `OnCreate`, which dereferences
// the button.
void ButtonClickAnimationBehaviour::Initialize() {
    if (!_button) {
        _button = GetComponent<ButtonElement>();
    }
    if (!_buttonImage) {
        _buttonImage = GetComponent<engine::Image>();
    }
}

void ButtonClickAnimationBehaviour::OnCreate() {
    _button->PointerDown().Subscribe(this, &ButtonClickAnimationBehaviour::OnDown);
    _button->PointerUp().Subscribe(this, &ButtonClickAnimationBehaviour::OnUp);
}

void ButtonClickAnimationBehaviour::OnButtonColorSet(const engine::Color& main, const engine::Color& /*shadow*/) {
    _defaultColor = main;
    // With both colours equal, later presses move the face without tinting it. The shadow colour
    // is ignored.
    _pressedColor = main;
    _buttonImage->SetColor(main);
}

void ButtonClickAnimationBehaviour::OnDown() {
    // A press during the upward leg is dropped; starting from a half-raised face would shift its
    // resting position.
    if (_state == ButtonAnimationState::Idle) {
        DownAnimation();
    }
}

void ButtonClickAnimationBehaviour::OnUp() {
    if (_state == ButtonAnimationState::Down) {
        UpAnimation();
    } else if (_state == ButtonAnimationState::AnimatingDown) {
        // The member pointer calls the virtual method, so a subclass's own `UpAnimation` runs here
        // too.
        _downTweener.OnComplete(this, &ButtonClickAnimationBehaviour::UpAnimation);
    }
}

void ButtonClickAnimationBehaviour::DownAnimation() {
    _state = ButtonAnimationState::AnimatingDown;
    // Has to be read before the tint is applied, because `UpAnimation` uses it both to recognise
    // the tint and to undo it.
    _colorBeforePress = _buttonImage->Color();
    // `UpAnimation` compares the face with this same expression, so the two must change together.
    // Without an authored colour, a channel of 0.5 darkens to 0.46, while the alpha is kept.
    _buttonImage->SetColor(_pressedColor.value_or(_colorBeforePress * kPressShade));
    _downTweener = Move(1).OnComplete(this, [this] { _state = ButtonAnimationState::Down; });
}

void ButtonClickAnimationBehaviour::UpAnimation() {
    _state = ButtonAnimationState::AnimatingUp;
    // The click itself may have given the face a new colour, which then stays.
    if (_defaultColor || _buttonImage->Color() == _pressedColor.value_or(_colorBeforePress * kPressShade)) {
        // An authored default is applied whatever the face shows now; otherwise the colour from
        // before the press returns.
        _buttonImage->SetColor(_defaultColor.value_or(_colorBeforePress));
    }
    Move(-1).OnComplete(this, [this] { _state = ButtonAnimationState::Idle; });
}

engine::Tween ButtonClickAnimationBehaviour::Move(float direction) const {
    if (_shadowImage) {
        // The shadow's tween lasts as long as the face's, so callers can time the whole move by
        // the face's alone.
        MoveBy(*_shadowImage, _shadowMovement * direction);
    }
    return MoveBy(_buttonImage->GetObject(), _movement * direction);
}

void ButtonWithArrowAnimationBehaviour::Describe(engine::Fields& fields) {
    ButtonClickAnimationBehaviour::Describe(fields);
    fields.Optional("arrowImage", _arrowImage);
    fields.Optional("arrowDefaultColor", _arrowDefaultColor);
    fields.Optional("arrowPressedColor", _arrowPressedColor);
}

// Called only for a press that the base class has accepted, so the arrow never changes colour
// without the face moving.
void ButtonWithArrowAnimationBehaviour::DownAnimation() {
    if (_arrowImage) {
        _arrowImage->SetColor(_arrowPressedColor);
    }
    ButtonClickAnimationBehaviour::DownAnimation();
}

void ButtonWithArrowAnimationBehaviour::UpAnimation() {
    if (_arrowImage) {
        _arrowImage->SetColor(_arrowDefaultColor);
    }
    ButtonClickAnimationBehaviour::UpAnimation();
}

void DropdownButtonAnimationBehaviour::Describe(engine::Fields& fields) {
    ButtonClickAnimationBehaviour::Describe(fields);
    fields.Required("dropdown", _dropdown);
}

void DropdownButtonAnimationBehaviour::OnDown() {
    // A refused press leaves the state idle, so the release that follows it does nothing either.
    if (!_dropdown->Animating()) {
        ButtonClickAnimationBehaviour::OnDown();
    }
}

} // namespace quendrix::navigation
