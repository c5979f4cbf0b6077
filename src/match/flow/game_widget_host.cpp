/*
 * Passes each request of a widget on to the controller, configuration or settings that can answer
 * it, and keeps no state of its own.
 */
#include "match/flow/game_widget_host.h"

#include "audio/vibration_controller.h"
#include "gm_client/settings/remote_settings.h"
#include "gm_client/zan_gm.h"
#include "match/flow/panel_chains.h"
#include "match/game_controller.h"
#include "player/config/game_config.h"

namespace quendrix::match {

void GameWidgetHost::DoAfterInitialized(navigation::Action action) {
    // The `GameController` must exist by now, although it need not have finished initializing.
    GameController::Instance()->DoAfterInitialized(std::move(action));
}

void GameWidgetHost::RegisterReturnPanel(navigation::PanelParamsPtr params) {
    MatchEndPanelController::Instance().Register(std::move(params));
}

float GameWidgetHost::RemoteFloat(const std::string& key, float fallback) const {
    return gm_client::ZanGm::RemoteSettings().GetFloat(key, fallback);
}

bool GameWidgetHost::ChristmasThemeActive() const {
    // The flag is read at each call and not kept, so a changed configuration shows at the next
    // question.
    return player::GameConfig::Instance().ChristmasThemeActive;
}

bool GameWidgetHost::HalloweenThemeActive() const {
    return player::GameConfig::Instance().HalloweenThemeActive;
}

void GameWidgetHost::Vibrate() {
    audio::VibrationController::Vibrate(audio::VibrationIntensity::Default);
}

} // namespace quendrix::match
