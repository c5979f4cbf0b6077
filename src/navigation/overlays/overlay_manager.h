#pragma once

#include <optional>

#include "engine/core/color.h"
#include "navigation/content/content_manager_base.h"
#include "navigation/overlays/overlay_view.h"

namespace quendrix::engine {
class Graphic;
} // namespace quendrix::engine

namespace quendrix::navigation {

/// Shows one overlay at a time, over a background that takes all input; reached as `Nav::Overlay()`.
class OverlayManager : public ContentManagerBase {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<OverlayView> ActiveOverlayView() const { return dynamic_cast<OverlayView*>(ActiveView().Get()); }
    engine::Ref<OverlayView> PreviousOverlayView() const { return _previousOverlayView; }
    /// Throws when there is no such overlay.
    OverlayView& GetOverlayView(const std::string& contentType) {
        return dynamic_cast<OverlayView&>(GetView(contentType));
    }

    /// Null, and the request is lost, while an overlay is shown or when there is no such overlay.
    ContentBase* Open(const std::string& contentType);
    /// Opens even over a shown overlay, which then stays on screen.
    virtual ContentBase* Open(OverlayParamsPtr params);

    void Close() override;
    void CloseButtonClicked();

protected:
    void ContentClosed(bool isSuccess) override;

private:
    void UpdateBackground(bool showBackgroundImage = true);

    engine::Ref<OverlayView> _previousOverlayView;
    engine::Ref<engine::Graphic> _backgroundImage;
    /// The background's colour when it was last shown from hidden, set back when it is hidden; none before, or once
    /// set back, so that a colour given to the hidden background is kept.
    std::optional<engine::Color> _initialBackgroundColor;
};

} // namespace quendrix::navigation
