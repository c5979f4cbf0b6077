/*
 * Opening copies the current language name and code into the game controller, and closing reports
 * OnClosed as soon as the base class has closed.
 */
#include "screens/menu/loading_panel.h"

#include "engine/text/localization.h"
#include "match/game_controller.h"

namespace quendrix::screens {

void LoadingPanel::Open(const navigation::PanelParamsPtr& params) {
    PanelView::Open(params);
    match::GameController& game = *match::GameController::Instance();
    game.InitialSystemLanguage = engine::Localization::LanguageName();
    game.InitialSystemLanguageCode = engine::Localization::LanguageCode();
}

void LoadingPanel::Close() {
    PanelView::Close();
    OnClosed();
}

} // namespace quendrix::screens
