/*
 * Draws the energy as a text and a bar whose width follows the amount. Enabling the component
 * draws the current value at once, and after that each change event from the energy controller
 * restarts the animation. The button stays blocked while the bar moves, and the end of the width
 * tween frees it and raises the static completion event. The button is optional, so the code that
 * touches it tests for it first.
 */
#include "progression/energy/energy_bar_element_behaviour.h"

#include "engine/tween/ui_tweens.h"
#include "engine/ui/label.h"
#include "match/game_controller.h"
#include "navigation/elements/button_element.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "progression/energy/energy_controller.h"
#include "screens/popups/energy_popup.h"

namespace quendrix::progression {
namespace {

using engine::Ease;
using engine::Vec3;
using player::GameConfig;

// Share of the full width that one unit of energy fills.
constexpr float kFirstUnitShare = 0.3F;
constexpr float kPulseScale = 1.07F;

struct EnergyBarEvents {
    engine::Event<> changeAnimCompleted;
};

} // namespace

void OfferEnergy() {
    const GameConfig& config = GameConfig::Instance();
    navigation::Nav::Popup()->Register(std::make_shared<screens::EnergyPopupParams>(
        EnergyController::Instance()->GetCurrentEnergy(), config.MaxEnergy, config.RewardedEnergyAmount));
}

engine::Event<>& EnergyBarElementBehaviour::EnergyChangeAnimCompleted() {
    return engine::State<EnergyBarEvents>().changeAnimCompleted;
}

float EnergyBarElementBehaviour::FillFraction(int energy, int maxEnergy) {
    if (energy <= 0) {
        return 0;
    }
    if (energy >= maxEnergy) {
        return 1;
    }
    // The units after the first split the remaining width evenly. With a maximum of 5, energy 1
    // gives 0.3, 3 gives 0.3 + 0.7 * 2 / 4 = 0.65, and 5 has already returned 1. The early returns
    // also keep the divisor above zero, as a maximum of 1 never gets here.
    return kFirstUnitShare + (1 - kFirstUnitShare) * static_cast<float>(energy - 1) / static_cast<float>(maxEnergy - 1);
}

void EnergyBarElementBehaviour::Describe(engine::Fields& fields) {
    fields.Optional("button", _button);
    fields.Required("energyText", _energyText);
    fields.Required("fill", _fillImage);
    fields.Required("fillBackground", _fillBackgroundImage);
    fields.Optional("changeAnimDuration", _changeAnimDuration);
    fields.Required("container", _container);
}

void EnergyBarElementBehaviour::OnLoaded() {
    if (_button) {
        _button->Clicked().Subscribe(OfferEnergy);
    }
}

void EnergyBarElementBehaviour::OnEnable() {
    EnergyController& energy = *EnergyController::Instance();
    energy.EnergyChanged().Subscribe(this, &EnergyBarElementBehaviour::HandleView);
    // Equal values mean no change to animate, so the bar takes its state without a visible
    // transition.
    HandleView(energy.GetCurrentEnergy(), energy.GetCurrentEnergy());
}

void EnergyBarElementBehaviour::OnDisable() {
    if (!match::GameController::Terminating()) {
        EnergyController::Instance()->EnergyChanged().Unsubscribe(this, &EnergyBarElementBehaviour::HandleView);
    }
}

void EnergyBarElementBehaviour::HandleView(int previousEnergy, int currentEnergy) {
    const int maxEnergy = GameConfig::Instance().MaxEnergy;
    if (_button) {
        // A full bar has nothing to offer, so the button is hidden then.
        _button->SetActive(currentEnergy != maxEnergy, {}, /*animate=*/false);
    }
    _energyText->SetText(std::to_string(currentEnergy) + "/" + std::to_string(maxEnergy));
    SetButtonInteractable(false);

    const float seconds = previousEnergy == currentEnergy ? 0 : _changeAnimDuration;
    // A change can arrive while the last one is still animating. Both tweens are stopped so that
    // they do not compete with the new ones, and the scale goes back to 1 because a stopped pulse
    // may leave it anywhere up to 1.07.
    engine::KillTweens(*_container);
    engine::KillTweens(*_fillImage);
    _container->SetLocalScale(Vec3(1));
    // Out and back take half the time each, so the pulse ends together with the width tween: 0.375
    // + 0.375 of the default 0.75 seconds.
    engine::TweenScale(*_container, Vec3(kPulseScale), seconds / 2)
        .SetEase(Ease::Linear)
        .Loop(2, engine::LoopType::Yoyo);
    engine::TweenWidth(*_fillImage, _fillBackgroundImage->Width() * FillFraction(currentEnergy, maxEnergy), seconds)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this] {
            SetButtonInteractable(true);
            EnergyChangeAnimCompleted().Raise();
        });
}

void EnergyBarElementBehaviour::SetButtonInteractable(bool interactable) {
    if (_button) {
        _button->SetInteractable(interactable);
    }
}

} // namespace quendrix::progression
