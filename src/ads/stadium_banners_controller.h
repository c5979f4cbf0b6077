#pragma once

#include "engine/scene/component.h"

namespace quendrix::ads {

/// Carries the advertising boards beside the pitch. During a match it belongs to the field, and shrinks with it.
/// It is switched off unless the remote settings ask for it.
class StadiumBannersController final : public engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnMatchStarted();
    void OnMatchEnded();
    void OnFieldScaleReset();
    void PanelOnOpening(const std::string& contentType);
    void ResetTransform();

    engine::Vec3 _defaultScale;
    engine::Vec3 _defaultPosition;
};

} // namespace quendrix::ads
