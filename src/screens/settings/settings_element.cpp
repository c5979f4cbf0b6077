/*
 * Slides a row of settings buttons open and shut. A single toggle, `OnSettingsButtonClicked`, does
 * both, and the handlers for disabling and for the closed language popup reuse it to shut the row.
 * The buttons are locked while the row's width changes. Vibration is flipped in the player's
 * record; the other two buttons hand over to the store and to the language popup.
 */
#include "screens/settings/settings_element.h"

#include "audio/vibration_controller.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "navigation/nav.h"
#include "player/player_data.h"
#include "store/purchases/iap_controller.h"

namespace quendrix::screens {
namespace {

using navigation::Nav;

constexpr float kOpeningSeconds = 0.15F;
constexpr float kClosingSeconds = 0.25F;
// Parts move for the same time both ways: on opening they finish 0.05 seconds after the row's
// width, on closing 0.05 seconds before it.
constexpr float kPartSeconds = 0.2F;

} // namespace

void SettingsElement::MovingPart::Describe(engine::Fields& fields) {
    fields.Required("rect", rect);
    fields.Required("onPosX", onPosX);
}

void SettingsElement::Describe(engine::Fields& fields) {
    fields.Required("row", _row);
    fields.Required("closedWidth", _closedWidth);
    fields.Required("openedWidth", _openedWidth);
    fields.Required("parts", _parts);
    fields.Optional("offPosX", _offPosX);
    fields.Required("settingsButton", _settingsButton);
    fields.Required("vibrationButton", _vibrationButton);
    fields.Required("restoreButton", _restoreButton);
    fields.Required("languageButton", _languageButton);
    fields.Required("vibrationImage", _vibrationImage);
    fields.Required("vibrationOnSprite", _vibrationOnSprite);
    fields.Required("vibrationOffSprite", _vibrationOffSprite);
}

void SettingsElement::OnStart() {
    ShowVibration();
    Nav::Popup()->Closed().Subscribe(this, &SettingsElement::OnPopupClosed);
    _settingsButton->Clicked().Subscribe(this, &SettingsElement::OnSettingsButtonClicked);
    _vibrationButton->Clicked().Subscribe(this, &SettingsElement::OnVibrationButtonClicked);
    _restoreButton->Clicked().Subscribe(this, [] { store::IapController::Instance().RestorePurchases(); });
    _languageButton->Clicked().Subscribe(this, [] { Nav::Popup()->Open(navigation::ContentTypes::LanguagePopup); });
}

void SettingsElement::OnDisable() {
    // The handler is a toggle, so calling it on a closed row would open it.
    if (_opened) {
        OnSettingsButtonClicked();
    }
}

void SettingsElement::OnSettingsButtonClicked() {
    // Locks the settings button too, so that a second tap cannot start an opposite tween halfway.
    // The width tween's completion unlocks them.
    SetButtonsInteractable(false);
    _opened = !_opened;
    engine::TweenWidth(*_row, _opened ? _openedWidth : _closedWidth, _opened ? kOpeningSeconds : kClosingSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete(engine::Bind(this, [this] { SetButtonsInteractable(true); }));
    // Each part has its own open position, but they all share `_offPosX` when closed.
    for (const MovingPart& part : _parts) {
        engine::TweenAnchoredX(*part.rect, _opened ? part.onPosX : _offPosX, kPartSeconds)
            .SetEase(engine::Ease::Linear);
    }
}

void SettingsElement::OnVibrationButtonClicked() const {
    player::PlayerData& record = player::PlayerData::Instance();
    // Written first, since `ShowVibration` picks the picture from the record.
    record.SetVibration(!record.Vibration());
    ShowVibration();
    audio::VibrationController::Vibrate(audio::VibrationIntensity::Hard); // Felt only when it is now on.
}

void SettingsElement::OnPopupClosed(const std::string& contentType) {
    // Other popups leave the row as it is, and a row already closed must not be toggled open.
    if (_opened && contentType == navigation::ContentTypes::LanguagePopup) {
        OnSettingsButtonClicked();
    }
}

void SettingsElement::ShowVibration() const {
    _vibrationImage->SetSprite(player::PlayerData::Instance().Vibration() ? _vibrationOnSprite : _vibrationOffSprite);
}

void SettingsElement::SetButtonsInteractable(bool interactable) const {
    for (const auto& button : {_settingsButton, _vibrationButton, _restoreButton, _languageButton}) {
        button->SetInteractable(interactable);
    }
}

} // namespace quendrix::screens
