#pragma once

#include "navigation/content/content_base.h"

namespace quendrix::navigation {

/// A full-screen view. A subclass's `Close` must call this class's, which hides it, and then `OnClosed`.
/// Transitions run in real time.
class PanelView : public ContentBase {
public:
    /// The request it was opened with.
    const PanelParamsPtr& Parameters() const { return _panelParams; }
    /// A copy of that request.
    PanelParamsPtr GetParameters() const { return _panelParams->CreateShallowCopy(); }

    /// The panel's own transition and that of the next one together decide how it closes.
    void ChangeTransition(PanelTransitionType transitionType) { _panelParams->TransitionType = transitionType; }
    PanelTransitionType NextTransitionType() const { return _nextTransitionType; }
    void SetNextTransitionType(PanelTransitionType transitionType) { _nextTransitionType = transitionType; }

    /// `Open`, the opening transition, then `OnOpened`.
    void OpenPanel(const PanelParamsPtr& params);
    /// The closing transition, then `Close`. Ignored while that transition runs.
    void ClosePanel();

    virtual void Open(const PanelParamsPtr& params) { ContentBase::Open(*params); }

    /// The back key, pressed while this panel is shown with no popup over it. A panel with a way home takes it; the
    /// others ignore the key, so that a match or a result runs its own course.
    virtual void OnBackKey() {}

private:
    void FinishOpening();
    void FinishClosing();

    // A slide reports when it starts, a fade when it ends.
    void SlideInTranstiton(Action onStart);
    void SlideOutTransition(Action onStart);
    /// Covers the screen.
    void FadeOutTransition(Action onComplete);
    /// Uncovers it.
    void FadeInTransition(Action onComplete);

    PanelParamsPtr _panelParams;
    PanelTransitionType _nextTransitionType = PanelTransitionType::None;
    bool _closing = false;
};

} // namespace quendrix::navigation
