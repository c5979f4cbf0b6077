/*
 * Prepares a popup's content before showing it, racing the preparation against a deadline.
 * `OpenPopup` starts two coroutines, one for the content and one for the timer. If the content is
 * ready first, the timer is stopped, the loading overlay is closed, and the base class opens the
 * popup once that overlay reports its closing. If the deadline comes first, or someone closes the
 * popup, `CancelPreparation` undoes what is still running.
 */
#include "navigation/popups/async_popup_view.h"

#include "foundation/scheduler/coroutine_controller.h"
#include "navigation/nav.h"

namespace quendrix::navigation {
namespace {

using engine::DateTime;
using foundation::CoroutineController;

constexpr double kDeadlinePollSeconds = 0.1;

} // namespace

bool AsyncPopupView::OpenPopup(const PopupParamsPtr& params) {
    StopAnimation();
    // Both flags may still be set from an earlier opening of the same view.
    _contentInitialized = false;
    _popupOpened = false;
    const auto given = std::dynamic_pointer_cast<AsyncPopupParams>(params);
    _popupParams = given ? given : std::make_shared<AsyncPopupParams>(*params);
    Initialize(*_popupParams);

    // Gets the cast result, not `_popupParams`, so a subclass can tell a plain request by its
    // null.
    if (!CheckRequiredConditions(given)) {
        Close();
        return false;
    }
    if (_popupParams->ShowLoadingOverlay) {
        Nav::Overlay()->Open(std::make_shared<OverlayParams>(_popupParams->LoadingOverlayContentType,
                                                             /*ignoreCloseButton=*/false,
                                                             /*showBackgroundImage=*/false,
                                                             /*animationEnabled=*/false));
    }
    const int seconds = _popupParams->WaitTimeInSeconds;
    // Without a deadline the time is the largest there is, so the comparison in `WaitTimer` keeps
    // the timer waiting.
    _toBeClosedAt =
        seconds == AsyncPopupParams::kNoDeadline ? DateTime::MaxValue() : DateTime::UtcNow().AddSeconds(seconds);
    InitiateAsyncOperations();
    return true;
}

void AsyncPopupView::InitiateAsyncOperations() {
    CoroutineController::StartCoroutine(WaitTimer(), TimerKey());
    CoroutineController::StartCoroutine(InitializeContent(), PreparationKey(), /*overrideIfExists=*/false,
                                        engine::Bind(this, &AsyncPopupView::OnContentInitialized));
}

// By default there is nothing to prepare, and the popup follows one frame later.
engine::Routine AsyncPopupView::InitializeContent() {
    co_await engine::NextFrame();
}

engine::Routine AsyncPopupView::WaitTimer() {
    // The time is checked every tenth of a second, so the closing can come about that much after
    // the deadline. With 0.05 s left, one more full wait runs first.
    while (DateTime::UtcNow() <= _toBeClosedAt) {
        co_await engine::WaitForRealSeconds(kDeadlinePollSeconds);
    }
    ClosePopup();
}

void AsyncPopupView::OnContentInitialized(bool isStopped) {
    // A stopped preparation has no content to show.
    if (isStopped) {
        return;
    }
    CoroutineController::StopCoroutine(TimerKey());
    _contentInitialized = true;
    if (_popupParams->ShowLoadingOverlay && Nav::Overlay()->ActiveView()) {
        // Subscribed before the closing is asked for: the loading overlay is opened without
        // animation, so it may finish closing within that call.
        Nav::Overlay()->Closed().Subscribe(this, &AsyncPopupView::OnLoadingPopupClosed);
        Nav::Overlay()->Close();
    } else {
        OnLoadingPopupClosed(_popupParams->LoadingOverlayContentType);
    }
}

void AsyncPopupView::OnLoadingPopupClosed(const std::string& contentType) {
    // Other overlays raise the same event; the subscription stays until the loading one closes.
    if (contentType != _popupParams->LoadingOverlayContentType) {
        return;
    }
    Nav::Overlay()->Closed().Unsubscribe(this, &AsyncPopupView::OnLoadingPopupClosed);
    // Closing the popup while its overlay was still going clears this flag, and the popup then
    // stays shut.
    if (_contentInitialized) {
        PopupView::OpenPopup(_popupParams);
    }
}

void AsyncPopupView::OnOpened() {
    PopupView::OnOpened();
    _popupOpened = true;
}

void AsyncPopupView::CloseButtonClicked() {
    if (_popupOpened) {
        PopupView::CloseButtonClicked();
    }
}

void AsyncPopupView::ClosePopup() {
    if (!IsClosing()) {
        CancelPreparation();
        Close();
    }
}

void AsyncPopupView::ClosePopupNow() {
    if (!IsClosing()) {
        CancelPreparation();
    }
    // Runs even when the popup is already closing; just the cancelling is skipped then.
    PopupView::ClosePopupNow();
}

void AsyncPopupView::CancelPreparation() {
    // Once the content is ready the timer is stopped and the overlay dealt with, so clearing the
    // flag is enough. Before that, both coroutines and the overlay have to be ended here.
    if (!std::exchange(_contentInitialized, false)) {
        CoroutineController::StopCoroutine(PreparationKey());
        CoroutineController::StopCoroutine(TimerKey());
        Nav::Overlay()->Close();
    }
}

} // namespace quendrix::navigation
