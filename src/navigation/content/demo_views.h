/*
 * Defines a minimal panel, popup, overlay and async popup on top of the base views. The first
 * three clear their success flag on each opening, as a view object is reused.
 */
#pragma once

#include "navigation/overlays/overlay_view.h"
#include "navigation/panels/panel_view.h"
#include "navigation/popups/async_popup_view.h"

/// The least that a screen of each kind implements.
namespace quendrix::navigation {

class MyPanel : public PanelView {
public:
    void Open(const PanelParamsPtr& params) override {
        PanelView::Open(params);
        // ContentBase keeps the flag between openings, so an earlier success would otherwise be
        // reported again.
        SetIsSuccess(false);
    }

    void Close() override {
        PanelView::Close();
        OnClosed();
    }
};

class MyPopup : public PopupView {
public:
    void Open(const PopupParamsPtr& params) override {
        PopupView::Open(params);
        SetIsSuccess(false);
    }
};

class MyOverlay : public OverlayView {
public:
    void Open(const OverlayParamsPtr& params) override {
        OverlayView::Open(params);
        SetIsSuccess(false);
    }
};

class MyAsyncPopup : public AsyncPopupView {
protected:
    engine::Routine InitializeContent() override {
        // Checks the flag before waiting, so content that is ready at once causes no delay.
        while (!_contentReady) {
            co_await engine::WaitForRealSeconds(0.1);
        }
    }

    bool _contentReady = false;
};

} // namespace quendrix::navigation
