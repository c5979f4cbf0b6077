#pragma once

#include "engine/scene/component.h"

namespace quendrix::ads {
class RewardedButtonWithFillElement;
enum class RewardedVideoResult;
} // namespace quendrix::ads
namespace quendrix::navigation {
class ButtonElement;
}

namespace quendrix::screens {

/// The ways on from a result panel. Each button must be its own container: an offer that was merely out of sight
/// would go on counting down.
struct ResultButtons {
    void Describe(engine::Fields& fields);

    navigation::ButtonElement& RematchButtonElement() const;
    navigation::ButtonElement& MultiplyButtonElement() const;
    void HideAll(bool animate) const;
    /// Of rematch, multiply and CoinRush: all but the ways out.
    void HideOffers(bool animate) const;
    /// Of home, continue and next match.
    void SetExitsInteractable(bool interactable) const;

    engine::Ref<navigation::ButtonElement> homeButton;
    engine::Ref<navigation::ButtonElement> continueButton;
    engine::Ref<navigation::ButtonElement> nextMatchButton;
    engine::Ref<navigation::ButtonElement> homeButtonAfterLevelUp;
    engine::Ref<navigation::ButtonElement> coinRushButton;
    engine::Ref<ads::RewardedButtonWithFillElement> rematchButton;
    engine::Ref<ads::RewardedButtonWithFillElement> multiplyCoinButton;
};

} // namespace quendrix::screens
