/*
 * Plays a dialog's growing and shrinking and runs what follows each. Opening ends in
 * FinishOpening, which calls OnOpened and shows the close button; closing ends in FinishClosing,
 * which hides the object and calls OnClosed. Both use one tween, and StopAnimation raises
 * _stopCount so that a late completion can tell it is out of date.
 */
#include "navigation/content/dialog_view.h"

#include "engine/ui/controls/button.h"
#include "navigation/content/content_manager_base.h"

namespace quendrix::navigation {
namespace {

constexpr engine::Vec3 kSmallScale{0.3F};
constexpr float kOpeningSeconds = 0.3F;
constexpr float kClosingSeconds = 0.2F;

} // namespace

void DialogView::Describe(engine::Fields& fields) {
    fields.Optional("closeButton", _closeButton);
    fields.Optional("closeButtonElements", _closeButtonElements);
}

void DialogView::CloseButtonClicked() {
    if (!_closeButton || !_closeButton->GetObject().IsActiveSelf()) {
        return;
    }
    // A view that another was opened over is no longer its manager's, and would otherwise stay for good.
    if (Manager().ActiveView() == this) {
        Manager().Close();
    } else {
        Close();
    }
}

void DialogView::SetCloseButtonVisibility(bool willBeOpened) {
    if (!_closeButton) {
        return;
    }
    for (const auto& element : _closeButtonElements) {
        element->SetActive(willBeOpened);
    }
    _closeButton->GetObject().SetActive(willBeOpened);
    // Removed first, so that showing the button twice does not subscribe it twice.
    _closeButton->Clicked().Unsubscribe(this, &DialogView::CloseButtonClicked);
    if (willBeOpened) {
        _closeButton->Clicked().Subscribe(this, &DialogView::CloseButtonClicked);
    }
}

void DialogView::AnimateOpening(float scale) {
    StopAnimation();
    GetObject().SetLocalScale(kSmallScale);
    _scaleTween = engine::TweenScale(GetObject(), engine::Vec3(scale), kOpeningSeconds)
                      .SetEase(engine::Ease::OutBack)
                      .OnComplete(this, &DialogView::FinishOpening);
}

void DialogView::FinishOpening() {
    // If the count is 4 here and a listener starts closing the view, it becomes 5 and the button
    // stays hidden.
    const int stopCount = _stopCount;
    OnOpened();
    // A listener may have closed it already.
    if (stopCount == _stopCount) {
        SetCloseButtonVisibility(true);
    }
}

Action DialogView::OpeningCompletion() {
    StopAnimation();
    // The count is captured after the stop above, so completions handed out for earlier openings
    // no longer match.
    return engine::Bind(this, [this, stopCount = _stopCount] {
        if (stopCount == _stopCount) {
            FinishOpening();
        }
    });
}

void DialogView::AnimateClosing() {
    if (_closing) {
        return;
    }
    StopAnimation();
    // Set after StopAnimation, which resets it.
    _closing = true;
    SetCloseButtonVisibility(false);
    _scaleTween = engine::TweenScale(GetObject(), kSmallScale, kClosingSeconds)
                      .SetEase(engine::Ease::InBack)
                      .OnComplete(this, &DialogView::FinishClosing);
}

void DialogView::FinishClosing() {
    StopAnimation();
    SetCloseButtonVisibility(false);
    // Names the base explicitly, as a virtual call would run the view's own Close again. Hiding
    // comes before OnClosed, whose listeners may reopen the view.
    ContentBase::Close();
    OnClosed();
}

void DialogView::StopAnimation() {
    _scaleTween.Kill();
    ++_stopCount;
    _closing = false;
}

} // namespace quendrix::navigation
