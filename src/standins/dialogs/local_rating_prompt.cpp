/*
 * Shows at most one rating dialog at a time, built from the setup that `Initialize` has stored,
 * which must therefore come first.
 */
#include "standins/dialogs/local_rating_prompt.h"

#include "engine/scene/template.h"
#include "foundation/network/internet_connection_controller.h"
#include "services/url_opener.h"
#include "standins/dialogs/choice_dialog.h"

namespace quendrix::standins {

void LocalRatingPrompt::Show() {
    // The connection matters only when the setup requires one.
    if (_dialog || (_setup.requiresConnection && !foundation::InternetConnectionController::HasConnection())) {
        return;
    }
    _dialog = &engine::Template("standins/rating_prompt").Instantiate<ChoiceDialog>();
    _dialog->Ask({_setup.title, _setup.message, _setup.rateButton, _setup.postponeButton},
                 [url = _setup.url](bool rate) {
                     // Postponing opens nothing, and neither does agreeing when the setup has no
                     // address.
                     if (rate && !url.empty()) {
                         engine::Service<services::UrlOpener>().Open(url);
                     }
                 });
}

} // namespace quendrix::standins
