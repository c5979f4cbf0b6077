#pragma once

#include "navigation/overlays/overlay_manager.h"
#include "navigation/panels/panel_manager.h"
#include "navigation/popups/popup_manager.h"

namespace quendrix::navigation {

/// The way to every screen. A manager is found in the scene on first use; its handle is empty when there is none.
class Nav {
public:
    static engine::Ref<PanelManager> Panel();
    static engine::Ref<PopupManager> Popup();
    static engine::Ref<OverlayManager> Overlay();

    /// The back key, which the host calls once for each press. It closes a popup that has a close button, and does
    /// nothing more while a popup is shown. Otherwise it leaves a panel as the panel's `OnBackKey` decides, and on
    /// either main menu a second press within a second quits.
    static void HandleEscapeButton();
};

/// The root of the interface. Its fields make the loader check that the scene has all three managers.
class KivNavigation final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<PanelManager> _panelManager;
    engine::Ref<PopupManager> _popupManager;
    engine::Ref<OverlayManager> _overlayManager;
};

} // namespace quendrix::navigation
