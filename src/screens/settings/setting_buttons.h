#pragma once

#include "engine/render/sprite.h"
#include "navigation/buttons/self_disabler_button_element.h"

namespace quendrix::engine {
class Image;
}

namespace quendrix::screens {

/// When an image takes the size of a picture that replaces its old one.
enum class LayoutElementResizeType { DoNothing, SetToNativeSize, KeepGreaterWidth, KeepGreaterHeight };

/// A button whose picture tells whether a setting is on.
class SettingToggleButton : public navigation::SelfDisablerButtonElement {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void ShowState(bool isOn) const;

private:
    engine::Ref<engine::Image> _image;
    engine::SpritePtr _onSprite;
    engine::SpritePtr _offSprite;
    LayoutElementResizeType _resizeType = LayoutElementResizeType::DoNothing;
};

class SoundEnablerButton final : public SettingToggleButton {
public:
    void OnClick() override;

private:
    void OnCreate() override;
};

class VibrationEnablerButton final : public SettingToggleButton {
public:
    void OnClick() override;

private:
    void OnCreate() override;
};

class LanguageButtonElement final : public navigation::SelfDisablerButtonElement {
public:
    void OnClick() override;
};

class CountryTeamButtonElement final : public navigation::SelfDisablerButtonElement {
public:
    void OnClick() override;
};

} // namespace quendrix::screens
