#pragma once

#include "engine/scene/component.h"
#include "player/records/item_data.h"

namespace quendrix::engine {
class Toggle;
}

namespace quendrix::progression {

/// A tab of the customisation screen, which names the kind of item that it lists.
class UpgradeToggleElement final : public engine::Component {
public:
    /// Raised for every press of any of these tabs, on or off.
    static engine::Event<UpgradeToggleElement&>& Clicked();

    void Describe(engine::Fields& fields) override;
    void ToggleClicked(bool isPressed);

    player::CustomizationTypes Type = player::CustomizationTypes::Hat;

private:
    void OnLoaded() override;

    engine::Ref<engine::Object> _activeBackGround;
};

} // namespace quendrix::progression
