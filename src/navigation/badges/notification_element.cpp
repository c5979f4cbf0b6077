/*
 * Shows and hides badges, and passes the right to pulse from one shown badge to the next. A change
 * of a badge's locker switches its image and animator and raises `Activated`, from which the
 * controller keeps its list of shown badges. Completed pulses are counted, and after enough of
 * them the turn moves on following a delay.
 */
#include "navigation/badges/notification_element.h"

#include "engine/ui/image.h"
#include "foundation/scheduler/coroutine_controller.h"

namespace quendrix::navigation {

void NotificationElement::Describe(engine::Fields& fields) {
    fields.Required("animator", _animator);
    fields.Required("notificationImage", _notificationImage);
}

void NotificationElement::OnCreate() {
    _locker.LockStatusChanged().Subscribe(this, &NotificationElement::OnLockStatusChanged);
}

void NotificationElement::InternalActive(bool active) {
    _notificationImage->SetEnabled(active);
    // The key is the badge's own id, not the one the controller uses. This comes before the event,
    // so the controller can hold the pulse back in its handler.
    _animator->SetEnable(active, std::to_string(Id()));
    _activated.Raise(*this, active);
}

void NotificationElementsAnimationController::Describe(engine::Fields& fields) {
    fields.Required("notificationElements", _notificationElements);
    fields.Required("switchAnimationDelay", _switchAnimationDelay);
    fields.Required("stepCount", _stepCount);
}

void NotificationElementsAnimationController::OnCreate() {
    for (const auto& badge : _notificationElements) {
        badge->Activated().Subscribe(this, &NotificationElementsAnimationController::OnActivated);
        badge->Animator().AnimationStepCompleted().Subscribe(this,
                                                             &NotificationElementsAnimationController::OnStepCompleted);
    }
}

void NotificationElementsAnimationController::OnActivated(NotificationElement& badge, bool active) {
    const auto place = std::find(_activeElements.begin(), _activeElements.end(), &badge);
    // Ignores a badge that is already in the wanted state. Past this point a badge to be hidden is
    // surely in the list, so `place` can be erased.
    if (active == (place != _activeElements.end())) {
        return;
    }
    if (active) {
        _activeElements.emplace_back(&badge);
        badge.Animator().SetEnable(false, NotAnimationControllerHash());
        if (_turn == kNoTurn) {
            NextTurn();
        }
        return;
    }
    // Worked out before the erase, which invalidates `place`.
    const bool hadTurn = place - _activeElements.begin() == _turn;
    _activeElements.erase(place);
    if (_activeElements.empty()) {
        _turn = kNoTurn;
    } else if (hadTurn) {
        NextTurn();
    }
}

void NotificationElementsAnimationController::OnStepCompleted(PulseAnimationBehaviour& pulse) {
    // Equality makes this fire once per turn: with a count of 3, a late fourth pulse gives 4 and
    // schedules no second switch. The count must be at least 1, as the first comparison sees 1.
    if (++_steps == _stepCount) {
        pulse.SetEnable(false, NotAnimationControllerHash());
        foundation::CoroutineController::DoAfterGivenTime(
            _switchAnimationDelay, engine::Bind(this, &NotificationElementsAnimationController::NextTurn));
    }
}

void NotificationElementsAnimationController::NextTurn() {
    // The badges may all have been hidden during the delay.
    if (!_activeElements.empty()) {
        // From `kNoTurn` this gives (-1 + 1) % n = 0, the first badge; with three badges, 2 wraps
        // round to 0.
        _turn = (_turn + 1) % static_cast<int>(_activeElements.size());
        _steps = 0;
        _activeElements[_turn]->Animator().SetEnable(true, NotAnimationControllerHash());
    }
}

} // namespace quendrix::navigation
