/*
 * Adapts the rewarded video button to three looks: one on a ButtonElement, one with a draining
 * countdown image, and one that follows the network. The first two extend the base steps, and the
 * order of their base calls matters. The third replaces OnEnable and OnDisable altogether, so
 * enabling it starts no countdown and does not consult the adverts.
 */
#include "ads/buttons/rewarded_button_elements.h"

#include "engine/core/state.h"
#include "engine/net/network.h"
#include "engine/ui/image.h"
#include "foundation/network/internet_connection_controller.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "navigation/elements/button_element.h"

namespace quendrix::ads {
namespace {

using foundation::InternetConnectionController;

// Held in engine state and not in a button, so one subscription hears all buttons with a fill
// image.
struct Events {
    engine::Event<> countDownFinished;
    engine::Event<RewardedButtonWithFillElement&, bool> toggled;
};

} // namespace

void GameRewardedButtonElement::OnLoaded() {
    _buttonElement = GetComponent<navigation::ButtonElement>();
}

void GameRewardedButtonElement::OnCreate() {
    // The base sets its own click handler here, so the delayed one has to be set afterwards. The
    // delay does not let a second tap in, because OnClicked locks the button before it runs the
    // handler.
    RewardedVideoButtonBehaviour::OnCreate();
    SetOnClickHandler([this] {
        foundation::CoroutineController::DoAfterGivenTime(kOfferClickDelay,
                                                          engine::Bind(this, [this] { DefaultClickHandler(); }));
    });
}

void GameRewardedButtonElement::InternalEnable(bool isActive) {
    RewardedVideoButtonBehaviour::InternalEnable(isActive);
    // The base switches a plain engine button; the ButtonElement keeps its own enabled state and
    // must follow.
    _buttonElement->SetEnable(isActive);
}

engine::Event<>& RewardedButtonWithFillElement::CountDownFinished() {
    return engine::State<Events>().countDownFinished;
}

engine::Event<RewardedButtonWithFillElement&, bool>& RewardedButtonWithFillElement::Toggled() {
    return engine::State<Events>().toggled;
}

void RewardedButtonWithFillElement::Describe(engine::Fields& fields) {
    GameRewardedButtonElement::Describe(fields);
    fields.Required("countDownFillImage", _countDownFillImage);
}

void RewardedButtonWithFillElement::OnEnable() {
    if (IsCountdownEnabled()) {
        // Filled before the base restarts the countdown, so the image does not show the rest of an
        // earlier one.
        _countDownFillImage->SetFillAmount(1);
    }
    GameRewardedButtonElement::OnEnable();
}

void RewardedButtonWithFillElement::OnLateUpdate() {
    if (IsCountdownEnabled()) {
        // With 4 of 10 seconds left the fill is 0.4.
        _countDownFillImage->SetFillAmount(RemainingPercentage());
    }
}

void RewardedButtonWithFillElement::OnCountDownFinished() {
    // The base locks the button first, so subscribers to the shared event find it already held.
    GameRewardedButtonElement::OnCountDownFinished();
    CountDownFinished().Raise();
}

void RewardedButtonWithFillElement::InternalEnable(bool isActive) {
    GameRewardedButtonElement::InternalEnable(isActive);
    Toggled().Raise(*this, isActive);
}

void NetworkNotifierRewardedVideoButton::OnEnable() {
    // The event tells only of changes, so the present state is applied once by hand.
    UpdateConnectionStateIcon();
    InternetConnectionController::StatusChanged().Subscribe(
        this, &NetworkNotifierRewardedVideoButton::UpdateConnectionStateIcon);
}

void NetworkNotifierRewardedVideoButton::OnDisable() {
    InternetConnectionController::StatusChanged().Unsubscribe(
        this, &NetworkNotifierRewardedVideoButton::UpdateConnectionStateIcon);
}

void NetworkNotifierRewardedVideoButton::UpdateConnectionStateIcon() {
    const bool isReachable = engine::Network::Current().Reachability() != engine::NetworkReachability::NotReachable;
    // The lock key carries the object's id: id 7 gives "7NetworkNotifier".
    ToggleCollectWithAdContainer(isReachable, std::to_string(Id()) + "NetworkNotifier");
    // Has to follow the toggle, which sets the same icon from InternetConnectionController.
    // Written last, the reachability decides.
    if (const auto icon = NoInternetIcon()) {
        icon->SetActive(!isReachable);
    }
}

} // namespace quendrix::ads
