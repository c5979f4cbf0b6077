#pragma once

#include <string>

#include "engine/scene/component.h"

namespace quendrix::navigation {
class ContentBase;
}

namespace quendrix::match {

/// Registers the popups and overlays that any game has with their managers.
class GameBaseUiController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    using View = engine::Ref<navigation::ContentBase>;

    void OnCreate() override;

    std::string _variation = "Default";
    View _generalInformationPopup;
    View _updateRequiredPopup;
    View _loadingOverlay;
    View _noInternetOverlay;
    View _purchaseFailedOverlay;
    View _purchaseSuccessOverlay;
};

} // namespace quendrix::match
