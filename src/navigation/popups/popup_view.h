#pragma once

#include "navigation/content/dialog_view.h"

namespace quendrix::navigation {

/// A dialog over the panel. Its animations run in game time.
class PopupView : public DialogView {
public:
    /// `Open`, the opening animation, then `OnOpened`. A popup that refuses returns false and closes itself.
    virtual bool OpenPopup(const PopupParamsPtr& params);
    virtual void Open(const PopupParamsPtr& params) { ContentBase::Open(*params); }

    /// What the manager calls.
    virtual void ClosePopup() { Close(); }
    /// Without the animation.
    virtual void ClosePopupNow() { FinishClosing(); }
    void Close() override { AnimateClosing(); }

    void CleanCloseCallback() { CloseCallback = nullptr; }

private:
    ContentManagerBase& Manager() const override;
};

} // namespace quendrix::navigation
