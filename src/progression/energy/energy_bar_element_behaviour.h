#pragma once

#include "engine/scene/component.h"

namespace quendrix::engine {
class Label;
class RectTransform;
} // namespace quendrix::engine
namespace quendrix::navigation {
class ButtonElement;
}

namespace quendrix::progression {

/// Queues the popup that offers energy for a video.
void OfferEnergy();

/// Shows the energy, and animates its changes. A match that was paid for waits for that animation, so every screen
/// that can start one needs a bar: the template `screens/energy/energy_bar`.
class EnergyBarElementBehaviour final : public engine::Component {
public:
    static engine::Event<>& EnergyChangeAnimCompleted();
    /// The first unit takes a large share, to show from under the icon.
    static float FillFraction(int energy, int maxEnergy);

    void Describe(engine::Fields& fields) override;

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    void HandleView(int previousEnergy, int currentEnergy);
    void SetButtonInteractable(bool interactable);

    engine::Ref<navigation::ButtonElement> _button;
    engine::Ref<engine::Label> _energyText;
    engine::Ref<engine::RectTransform> _fillImage;
    engine::Ref<engine::RectTransform> _fillBackgroundImage;
    float _changeAnimDuration = 0.75F;
    engine::Ref<engine::Object> _container;
};

} // namespace quendrix::progression
