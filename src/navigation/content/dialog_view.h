#pragma once

#include "engine/tween/tween.h"
#include "navigation/content/content_base.h"

namespace quendrix::engine {
class Button;
} // namespace quendrix::engine

namespace quendrix::navigation {

class ContentManagerBase;

/// What popups and overlays share: they grow in, shrink out, and may have a close button that shows in between.
/// There is one scale tween at a time; starting another kills it without its callback.
class DialogView : public ContentBase {
public:
    void Describe(engine::Fields& fields) override;

    /// May be empty.
    engine::Ref<engine::Button> CloseButton() const { return _closeButton; }
    void SetCloseButton(engine::Ref<engine::Button> button) { _closeButton = std::move(button); }
    /// Closes the view, if it has a close button and that is shown.
    virtual void CloseButtonClicked();
    virtual void SetCloseButtonVisibility(bool willBeOpened);

    /// It is shrinking out. A further `Close` is then ignored.
    bool IsClosing() const { return _closing; }

protected:
    /// Grows from small to `scale`, then `FinishOpening`.
    void AnimateOpening(float scale = 1);
    /// Calls `OnOpened` and shows the close button.
    void FinishOpening();
    /// Shrinks, then `FinishClosing`. Works on a view that was never shown.
    void AnimateClosing();
    /// Hides the view and its close button at once, and calls `OnClosed`.
    void FinishClosing();
    /// Drops the running animation and what would have followed it.
    void StopAnimation();
    /// For an opening animation that someone else plays: `FinishOpening`, unless it was stopped in the meantime.
    Action OpeningCompletion();

private:
    virtual ContentManagerBase& Manager() const = 0;

    engine::Ref<engine::Button> _closeButton;
    std::vector<engine::Ref<engine::Object>> _closeButtonElements;
    engine::Tween _scaleTween;
    int _stopCount = 0;
    bool _closing = false;
};

} // namespace quendrix::navigation
