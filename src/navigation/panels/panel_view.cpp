/*
 * Carries a panel through its opening and closing transitions. `OpenPanel` stores the request,
 * opens the view and picks a transition whose callback leads to `FinishOpening`; `ClosePanel` does
 * the same towards `FinishClosing`. Crossfades of successive panels share one cover image, and
 * whether its object is active tells the next panel if the screen is already covered.
 */
#include "navigation/panels/panel_view.h"

#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "navigation/nav.h"

namespace quendrix::navigation {
namespace {

constexpr float kSlideHeight = 1200;
constexpr float kSlideSeconds = 0.7F;
constexpr float kFadeSeconds = 0.3F;

engine::Tween Slide(engine::Object& panel, float y) {
    return engine::TweenLocalY(panel, y, kSlideSeconds).SetEase(engine::Ease::OutExpo).InRealTime();
}

engine::Tween Fade(engine::Image& cover, float alpha) {
    return engine::TweenAlpha(cover, alpha, kFadeSeconds).SetEase(engine::Ease::InBack).InRealTime();
}

} // namespace

void PanelView::OpenPanel(const PanelParamsPtr& params) {
    _panelParams = params;
    _closing = false;
    Open(params);

    const Action finish = engine::Bind(this, &PanelView::FinishOpening);
    if (params->TransitionType == PanelTransitionType::Slide) {
        SlideInTranstiton(finish);
    } else if (params->TransitionType != PanelTransitionType::Crossfade) {
        // Without a transition popups are allowed before `OnOpened` runs; after a slide or
        // crossfade `FinishOpening` allows them once `OnOpened` has returned.
        Nav::Popup()->SetShouldOpenPopup(true);
        // Called directly, as there is no tween to report back.
        finish();
    } else if (params->TransitionImage->GetObject().IsActiveSelf()) {
        FadeInTransition(finish);
    } else {
        // The screen is not covered yet, so it is covered first and uncovered afterwards.
        FadeOutTransition(engine::Bind(this, [this, finish] { FadeInTransition(finish); }));
    }
}

void PanelView::FinishOpening() {
    OnOpened();
    Nav::Popup()->SetShouldOpenPopup(true);
}

void PanelView::ClosePanel() {
    // Marks the closing and tests for an earlier one in one step; `FinishClosing` clears the mark.
    if (std::exchange(_closing, true)) {
        return;
    }
    const Action finish = engine::Bind(this, &PanelView::FinishClosing);
    // The next transition outranks the panel's own. A `Slide` panel followed by a `Crossfade` one
    // covers the screen instead of sliding. A `Crossfade` panel followed by `None` covers the
    // screen, closes, and then uncovers it itself.
    if (_nextTransitionType == PanelTransitionType::Crossfade) {
        // The next panel finds the screen covered, and uncovers it.
        FadeOutTransition(finish);
    } else if (_panelParams->TransitionType == PanelTransitionType::Slide) {
        SlideOutTransition(finish);
    } else if (_panelParams->TransitionType == PanelTransitionType::Crossfade) {
        FadeOutTransition(engine::Bind(this, [this] {
            FinishClosing();
            FadeInTransition({});
        }));
    } else {
        finish();
    }
}

void PanelView::FinishClosing() {
    _closing = false;
    Close();
}

void PanelView::SlideInTranstiton(Action onStart) {
    // Placed above its resting position first, so that the slide comes down from y 1200 to 0.
    GetObject().SetLocalPosition({0, kSlideHeight, 0});
    Slide(GetObject(), 0).OnStart(std::move(onStart));
}

void PanelView::SlideOutTransition(Action onStart) {
    Slide(GetObject(), kSlideHeight).OnStart(this, [this, onStart = std::move(onStart)] {
        onStart();
        GetObject().SetLocalRotation(engine::kNoRotation);
    });
}

void PanelView::FadeOutTransition(Action onComplete) {
    engine::Image& cover = *_panelParams->TransitionImage;
    // Made clear before it is switched on, so the cover does not show with the alpha of its last
    // use.
    cover.SetAlpha(0);
    cover.GetObject().SetActive(true);
    Fade(cover, 1).OnComplete(std::move(onComplete));
}

void PanelView::FadeInTransition(Action onComplete) {
    engine::Image& cover = *_panelParams->TransitionImage;
    Fade(cover, 0).OnComplete([&cover, onComplete = std::move(onComplete)] {
        // Hidden before the callback, and needed for the next crossfade: a cover left active would
        // make `OpenPanel` skip the covering.
        cover.GetObject().SetActive(false);
        // `ClosePanel` passes an empty callback when nothing is to follow.
        if (onComplete) {
            onComplete();
        }
    });
}

} // namespace quendrix::navigation
