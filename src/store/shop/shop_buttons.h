#pragma once

#include "navigation/buttons/self_disabler_button_element.h"
#include "navigation/buttons/view_trigger_button.h"

namespace quendrix::store {

/// Builds the shop's contents afresh each time its button opens it.
class PremiumShopParameterGetter final : public navigation::ViewTriggerButton::ViewParameterGetter {
public:
    navigation::ContentParamsPtr Get() override;
};

/// Shows its object, the way into the shop, once premium content is on and the player has reached the remote level.
class PremiumShopRouterButtonBehaviour final : public engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnLevelChanged();
    void Show(bool shown);

    int blockedTillLevel = 0;
    bool _initialized = false;
};

/// Asks the store to deliver again what the player owns.
class RestorePurchaseButtonElement final : public navigation::SelfDisablerButtonElement {
public:
    void OnClick() override;
};

} // namespace quendrix::store
