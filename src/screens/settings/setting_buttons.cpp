/*
 * Settings buttons of two kinds: toggles that flip a flag in the player's record, and buttons that
 * open a popup. A toggle writes the record first, then draws its picture and applies the effect
 * from what the record now holds.
 */
#include "screens/settings/setting_buttons.h"

#include "audio/vibration_controller.h"
#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "match/game_controller.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "player/player_data.h"

namespace quendrix::screens {
namespace {

using player::PlayerData;

// Compares the old picture with the new one, not with the image's present size. With
// `KeepGreaterWidth`, going from a width of 80 to 100 resizes the image, while going from 100 to
// 80, or to an equal width, leaves it alone.
bool TakesNewSize(LayoutElementResizeType resizeType, const engine::Vec2& oldSize, const engine::Vec2& newSize) {
    switch (resizeType) {
        case LayoutElementResizeType::SetToNativeSize: return true;
        case LayoutElementResizeType::KeepGreaterWidth: return newSize.x > oldSize.x;
        case LayoutElementResizeType::KeepGreaterHeight: return newSize.y > oldSize.y;
        default: return false;
    }
}

void ApplySoundSetting() {
    engine::Audio::SetListenerVolume(PlayerData::Instance().Sound() ? 1 : 0);
}

} // namespace

void SettingToggleButton::Describe(engine::Fields& fields) {
    SelfDisablerButtonElement::Describe(fields);
    fields.Required("image", _image);
    fields.Required("onSprite", _onSprite);
    fields.Required("offSprite", _offSprite);
    fields.Optional("resizeType", _resizeType);
}

void SettingToggleButton::ShowState(bool isOn) const {
    // Must be read before `SetSprite`, since afterwards the image holds the new picture.
    const engine::Vec2 oldSize = _image->Sprite()->Size();
    _image->SetSprite(isOn ? _onSprite : _offSprite);
    if (TakesNewSize(_resizeType, oldSize, _image->Sprite()->Size())) {
        _image->SetNativeSize();
    }
}

void SoundEnablerButton::OnCreate() {
    ShowState(PlayerData::Instance().Sound());
    match::GameController::Instance()->DoAfterInitialized(engine::Bind(this, [this] {
        const auto& config = player::GameConfig::Instance();
        // Waits for the game's initialization before consulting the configuration. The button is
        // hidden only when sounds and music are both disabled there, and the listener's volume is
        // then left untouched.
        config.SoundsEnabled || config.MusicEnabled ? ApplySoundSetting() : GetObject().SetActive(false);
    }));
}

void SoundEnablerButton::OnClick() {
    SettingToggleButton::OnClick();
    PlayerData& record = PlayerData::Instance();
    // Stored before the two calls below, because `ApplySoundSetting` reads the record again.
    record.SetSound(!record.Sound());
    ShowState(record.Sound());
    ApplySoundSetting();
}

void VibrationEnablerButton::OnCreate() {
    // The picture is first drawn here, once the game is initialized, whereas the sound button
    // draws its own at once.
    match::GameController::Instance()->DoAfterInitialized(
        engine::Bind(this, [this] { ShowState(PlayerData::Instance().Vibration()); }));
}

void VibrationEnablerButton::OnClick() {
    SettingToggleButton::OnClick();
    PlayerData& record = PlayerData::Instance();
    record.SetVibration(!record.Vibration());
    ShowState(record.Vibration());
    audio::VibrationController::Vibrate(audio::VibrationIntensity::Default); // Felt only when it is now on.
}

void LanguageButtonElement::OnClick() {
    SelfDisablerButtonElement::OnClick();
    navigation::Nav::Popup()->Open(navigation::ContentTypes::LanguagePopup);
}

void CountryTeamButtonElement::OnClick() {
    SelfDisablerButtonElement::OnClick();
    navigation::Nav::Popup()->Open(navigation::ContentTypes::CountryPopup);
}

} // namespace quendrix::screens
