#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace quendrix::engine {
class Button;
class Image;
class RectTransform;
} // namespace quendrix::engine

namespace quendrix::screens {

/// A settings button that slides out a row: vibration, restoring purchases and language. The row closes with the
/// language popup, and when it is switched off.
class SettingsElement final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    bool Opened() const { return _opened; }

private:
    struct MovingPart {
        void Describe(engine::Fields& fields);

        engine::Ref<engine::RectTransform> rect;
        float onPosX = 0;
    };

    void OnStart() override;
    void OnDisable() override;

    void OnSettingsButtonClicked();
    void OnVibrationButtonClicked() const;
    void OnPopupClosed(const std::string& contentType);
    void ShowVibration() const;
    void SetButtonsInteractable(bool interactable) const;

    engine::Ref<engine::RectTransform> _row;
    float _closedWidth = 0;
    float _openedWidth = 0;
    std::vector<MovingPart> _parts;
    /// Where every part rests while the row is closed.
    float _offPosX = 0;

    engine::Ref<engine::Button> _settingsButton;
    engine::Ref<engine::Button> _vibrationButton;
    engine::Ref<engine::Button> _restoreButton;
    engine::Ref<engine::Button> _languageButton;
    engine::Ref<engine::Image> _vibrationImage;
    engine::SpritePtr _vibrationOnSprite;
    engine::SpritePtr _vibrationOffSprite;

    bool _opened = false;
};

} // namespace quendrix::screens
