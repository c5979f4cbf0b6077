/*
 * Picks which of two effect objects is on from the content type of the active panel, listening for
 * changes only while it is enabled itself.
 */
#include "screens/effects/special_effect_behaviour.h"

#include "navigation/nav.h"

namespace quendrix::screens {

using navigation::ContentTypes;
using navigation::Nav;

void UniformSpecialEffectBehaviour::Describe(engine::Fields& fields) {
    fields.Required("inGameEffect", _inGameEffect);
    fields.Required("menuEffect", _menuEffect);
}

void UniformSpecialEffectBehaviour::OnEnable() {
    if (const auto panels = Nav::Panel()) {
        panels->ActiveViewChanged().Subscribe(this, &UniformSpecialEffectBehaviour::Apply);
        // It may be enabled long after the panel last changed, so the current one is applied at
        // once, if there is one.
        if (const auto panel = panels->ActiveView()) {
            Apply(panel->ContentType());
        }
    }
}

void UniformSpecialEffectBehaviour::OnDisable() {
    if (const auto panels = Nav::Panel()) {
        panels->ActiveViewChanged().Unsubscribe(this, &UniformSpecialEffectBehaviour::Apply);
    }
}

void UniformSpecialEffectBehaviour::Apply(const std::string& contentType) const {
    const bool inMenu = contentType == ContentTypes::MainMenuPanel || contentType == ContentTypes::CustomizationPanel;
    const bool inGame = contentType == ContentTypes::InGamePanel || contentType == ContentTypes::CoinRushPanel;
    // CoinRushPanel gives inMenu false and inGame true, so the menu form goes off and the other
    // on. A panel in neither group skips both calls.
    if (inMenu || inGame) {
        _menuEffect->SetActive(inMenu);
        _inGameEffect->SetActive(inGame);
    }
}

} // namespace quendrix::screens
