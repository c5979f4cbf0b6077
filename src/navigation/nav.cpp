#include "navigation/nav.h"

#include "engine/core/application.h"
#include "engine/scene/scene.h"
#include "engine/values/date_time.h"

namespace quendrix::navigation {
namespace {

constexpr double kQuitWindowMilliseconds = 1000;

struct Statics {
    engine::DateTime lastQuitRequested;
    engine::Ref<PanelManager> panel;
    engine::Ref<PopupManager> popup;
    engine::Ref<OverlayManager> overlay;
};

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
    if (const auto popup = Popup()->ActivePopupView(); popup && popup->CloseButton()) {
        Popup()->Close();
    }
    if (Panel()->CompareActiveContentType(InGameContentTypes::MainMenuPanel)) {
        QuitOnSecondRequest();
    } else if (Panel()->ActiveView()) {
        Panel()->ChangePanel(InGameContentTypes::MainMenuPanel);
    }
}

void KivNavigation::Describe(engine::Fields& fields) {
    fields.Required("panelManager", _panelManager);
    fields.Required("popupManager", _popupManager);
    fields.Required("overlayManager", _overlayManager);
}

} // namespace quendrix::navigation
