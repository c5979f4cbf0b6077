/*
 * Finds the panel, popup and overlay managers in the scene and sends a back key press to the
 * screen that should have it. The three accessors share the handles kept in `Statics`.
 * `HandleEscapeButton` asks for a popup before it asks for a panel, so a shown popup ends the
 * routing there. The two main menus go to the quit check, which remembers the time of an earlier
 * press; other panels decide for themselves.
 */
#include "navigation/nav.h"

#include "engine/core/application.h"
#include "engine/scene/scene.h"
#include "engine/values/date_time.h"
#include "navigation/content/content_types.h"

namespace quendrix::navigation {
namespace {

constexpr double kQuitWindowMilliseconds = 1000;

struct Statics {
    engine::DateTime lastQuitRequested;
    engine::Ref<PanelManager> panel;
    engine::Ref<PopupManager> popup;
    engine::Ref<OverlayManager> overlay;
};

// An empty handle is not taken as an answer: the scene is searched again at the next call, so a
// manager that appears later is still found.
template <class Manager>
engine::Ref<Manager> Cached(engine::Ref<Manager>& cache) {
    if (!cache) {
        cache = engine::Scene::Find<Manager>();
    }
    return cache;
}

void QuitOnSecondRequest() {
    engine::DateTime& last = engine::State<Statics>().lastQuitRequested;
    const auto now = engine::DateTime::UtcNow();
    // Presses at 0 ms and 999 ms quit. At 0 ms and 1000 ms they do not, and the later one starts a
    // new window.
    if ((now - last).TotalMilliseconds() < kQuitWindowMilliseconds) {
        engine::Application::RequestQuit();
    } else {
        last = now;
    }
}

} // namespace

engine::Ref<PanelManager> Nav::Panel() {
    return Cached(engine::State<Statics>().panel);
}

engine::Ref<PopupManager> Nav::Popup() {
    return Cached(engine::State<Statics>().popup);
}

engine::Ref<OverlayManager> Nav::Overlay() {
    return Cached(engine::State<Statics>().overlay);
}

void Nav::HandleEscapeButton() {
    // The press goes to the topmost screen alone: closing a popup over the menu must not count towards quitting, and
    // a popup without a close button keeps the panel below it from the key.
    if (const auto popup = Popup()->ActivePopupView()) {
        if (popup->CloseButton()) {
            Popup()->Close();
        }
        return;
    }
    const auto panel = Panel()->ActivePanelView();
    if (!panel) {
        return;
    }
    if (panel->ContentType() == InGameContentTypes::MainMenuPanel ||
        panel->ContentType() == ContentTypes::NewUpgradeSystemMainMenuPanel) {
        QuitOnSecondRequest();
    } else {
        panel->OnBackKey();
    }
}

void KivNavigation::Describe(engine::Fields& fields) {
    fields.Required("panelManager", _panelManager);
    fields.Required("popupManager", _popupManager);
    fields.Required("overlayManager", _overlayManager);
}

} // namespace quendrix::navigation
