/*
 * Constructs the request records for panels, popups and overlays; each passes its content type to
 * ContentParams and stores its own options. Copying a panel request and comparing popup requests
 * also depend on the record's runtime class, which is checked through typeid.
 */
#include "navigation/content/content_params.h"

#include "engine/core/type_name.h"

namespace quendrix::navigation {

// The enum is written with its namespace because the member NavigationType hides it inside the
// class.
PanelParams::PanelParams(std::string contentType, navigation::NavigationType navigationType,
                         PanelTransitionType transitionType)
    : ContentParams(std::move(contentType)), TransitionType(transitionType), NavigationType(navigationType) {}

PanelParamsPtr PanelParams::CreateShallowCopy() const {
    PanelParamsPtr copy = Copy();
    // A record that derives directly from PanelParams inherits a Copy that makes a plain
    // PanelParams. The classes then differ, and this throws instead of losing the derived fields.
    if (const PanelParams& copied = *copy; typeid(copied) != typeid(*this)) {
        throw std::logic_error(engine::TypeName(typeid(*this)) + " must derive from PanelParamsOf to be copied");
    }
    return copy;
}

PopupParams::PopupParams(std::string contentType, navigation::NavigationType navigationType,
                         OpeningAnimation customOpeningAnimation, bool forceShow, bool showBackgroundImage)
    : ContentParams(std::move(contentType)),
      NavigationType(navigationType),
      CustomOpeningAnimation(std::move(customOpeningAnimation)),
      ForceShow(forceShow),
      ShowBackgroundImage(showBackgroundImage) {}

bool PopupParams::operator==(const PopupParams& other) const {
    // A PopupParams and an AsyncPopupParams that both name "MyPopup" satisfy Equals, yet are not
    // equal here.
    return typeid(*this) == typeid(other) && Equals(other);
}

AsyncPopupParams::AsyncPopupParams(std::string contentType, int waitTimeInSeconds, bool showLoadingOverlay,
                                   std::string loadingOverlayContentType, navigation::NavigationType navigationType,
                                   OpeningAnimation customOpeningAnimation, bool forceShow)
    : PopupParams(std::move(contentType), navigationType, std::move(customOpeningAnimation), forceShow),
      WaitTimeInSeconds(waitTimeInSeconds),
      ShowLoadingOverlay(showLoadingOverlay) {
    // An empty name keeps the member's default, LoadingOverlay.
    if (!loadingOverlayContentType.empty()) {
        LoadingOverlayContentType = std::move(loadingOverlayContentType);
    }
}

// Passes an empty overlay name, so the new record uses LoadingOverlay and has it shown.
AsyncPopupParams::AsyncPopupParams(const PopupParams& popupParams, int waitTimeInSeconds)
    : AsyncPopupParams(popupParams.ContentType, waitTimeInSeconds, true, {}, popupParams.NavigationType,
                       popupParams.CustomOpeningAnimation, popupParams.ForceShow) {}

OverlayParams::OverlayParams(std::string contentType, bool ignoreCloseButton, bool showBackgroundImage,
                             bool animationEnabled)
    : ContentParams(std::move(contentType)),
      IgnoreCloseButton(ignoreCloseButton),
      ShowBackgroundImage(showBackgroundImage),
      AnimationEnabled(animationEnabled) {}

} // namespace quendrix::navigation
