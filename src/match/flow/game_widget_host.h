/*
 * Declares the adapter that gives widgets access to match, configuration, settings and vibration
 * code, so that a caller holding a `WidgetHost` need not know those classes.
 */
#pragma once

#include "navigation/widget_host.h"

namespace quendrix::match {

/// The game as the interface's widgets see it.
class GameWidgetHost final : public navigation::WidgetHost {
public:
    void DoAfterInitialized(navigation::Action action) override;
    void RegisterReturnPanel(navigation::PanelParamsPtr params) override;
    float RemoteFloat(const std::string& key, float fallback) const override;
    bool ChristmasThemeActive() const override;
    bool HalloweenThemeActive() const override;
    void Vibrate() override;
};

} // namespace quendrix::match
