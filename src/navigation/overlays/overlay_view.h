#pragma once

#include "navigation/content/dialog_view.h"

namespace quendrix::navigation {

/// A view above panels and popups. Its animations run in game time.
class OverlayView : public DialogView {
public:
    /// `Open`, the opening animation if the request wants one, then `OnOpened`.
    void OpenOverlay(OverlayParamsPtr params);
    virtual void Open(const OverlayParamsPtr& params) { ContentBase::Open(*params); }

    void Close() override;
    /// Closes without asking the manager, which therefore raises no `Closing`.
    void CloseOverlay() { Close(); }

    /// The request of the current opening.
    const OverlayParamsPtr& Parameters() const { return _overlayParams; }

private:
    ContentManagerBase& Manager() const override;

    OverlayParamsPtr _overlayParams;
};

} // namespace quendrix::navigation
