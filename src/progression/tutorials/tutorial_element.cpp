/*
 * Carries one tutorial step from its start to the tap that completes it. Initiate stores the two
 * handlers and lets the subclass find its target, usually through WhenPanelIsFree; PointAt then
 * shows the step, and OnTargetClicked takes it down and reports it.
 */
#include "progression/tutorials/tutorial_element.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "navigation/elements/button_element.h"
#include "navigation/nav.h"

namespace quendrix::progression {

using navigation::Nav;

void TutorialElement::Describe(engine::Fields& fields) {
    fields.Required("id", _id);
    fields.Required("type", _info.Type);
    fields.Required("step", _info.Step);
    fields.Required("hand", _hand);
}

void TutorialElement::Initiate(TutorialProgressHandler started, TutorialProgressHandler completed) {
    // Stored first, because InitiateTutorial can reach PointAt, and so _started, before it
    // returns.
    _started = std::move(started);
    _completed = std::move(completed);
    InitiateTutorial();
}

bool TutorialElement::IsBlocked() {
    return Nav::Popup()->ActiveView() || !Nav::Popup()->IsQueueStackEmpty() || Nav::Overlay()->ActiveView();
}

void TutorialElement::WhenPanelIsFree(const std::string& contentType, std::function<void(engine::Object&)> action) {
    // The condition may be checked long after this call has returned, so it holds its own copy of
    // the type.
    const auto isFree = [contentType] { return Nav::Panel()->CompareActiveContentType(contentType) && !IsBlocked(); };
    const auto run = [action = std::move(action)] { action(Nav::Panel()->ActiveView()->GetObject()); };
    isFree() ? run() : foundation::CoroutineController::DoAfterCondition(this, isFree, run);
}

void TutorialElement::PointAt(navigation::ButtonElement& button, engine::Object& lifted) {
    _target = &button;
    _target->Clicked().Subscribe(this, &TutorialElement::OnTargetClicked);
    _liftingCanvas = &lifted.AddComponent<engine::Canvas>();
    _liftingCanvas->SetOverrideSorting(true);
    _liftingCanvas->SetSortingOrder(SortingOrder);
    // Comes after the target is set, since OnLateUpdate switches the object off when it has none.
    GetObject().SetActive(true);
    _started(*this);
}

void TutorialElement::OnLateUpdate() {
    // The target finds its place only when it is laid out. If its panel was left some other way, the dimming must go.
    if (_target && _target->IsActiveAndEnabled()) {
        _hand->SetPosition({_target->GetComponent<engine::RectTransform>()->WorldRect().Center(), 0});
    } else {
        // Hiding does not complete the step; only a tap on the target does.
        GetObject().SetActive(false);
    }
}

void TutorialElement::OnTargetClicked() {
    _target->Clicked().Unsubscribe(this, &TutorialElement::OnTargetClicked);
    _liftingCanvas->Remove();
    GetObject().SetActive(false);
    // Called last, when the target is back in its place, because the handler may start the next
    // step straight away.
    _completed(*this);
}

} // namespace quendrix::progression
