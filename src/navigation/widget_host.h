#pragma once

#include <string>

#include "engine/core/state.h"
#include "navigation/content/content_params.h"

namespace quendrix::navigation {

/// What the widgets need of the game above them, which hands it down before it loads the scene:
/// `engine::Provide<WidgetHost>(...)`.
class WidgetHost {
public:
    static WidgetHost& Current() { return engine::Service<WidgetHost>(); }

    virtual ~WidgetHost() = default;

    /// Runs the action once the game has initialised; at once if it has.
    virtual void DoAfterInitialized(Action action) = 0;
    /// Puts a request on the chain of panels that follow a match, so that its panel comes back.
    virtual void RegisterReturnPanel(PanelParamsPtr params) = 0;
    virtual float RemoteFloat(const std::string& key, float fallback) const = 0;
    virtual bool ChristmasThemeActive() const = 0;
    virtual bool HalloweenThemeActive() const = 0;
    /// At the default intensity.
    virtual void Vibrate() = 0;
};

} // namespace quendrix::navigation
