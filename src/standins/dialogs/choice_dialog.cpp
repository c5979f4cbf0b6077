/*
 * Fills a two-button dialog and reports which button was clicked. `Ask` uses the four controls
 * without a check, relying on `Describe` having declared them as required.
 */
#include "standins/dialogs/choice_dialog.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"

namespace quendrix::standins {

void ChoiceDialog::Describe(engine::Fields& fields) {
    fields.Required("title", _title);
    fields.Required("message", _message);
    fields.Required("yesButton", _yes);
    fields.Required("noButton", _no);
}

void ChoiceDialog::Ask(const Texts& texts, const std::function<void(bool yes)>& answered) {
    _title->SetText(texts.title);
    _message->SetText(texts.message);
    const auto offer = [&](engine::Button& button, const std::string& text, bool answer) {
        button.GetObject().GetComponentInChildren<engine::Label>()->SetText(text);
        // The handler keeps copies of the callback and the answer, because it runs after `Ask` has
        // returned.
        button.Clicked().Subscribe(this, [this, answered, answer] {
            GetObject().Destroy();
            answered(answer);
        });
    };
    offer(*_yes, texts.yes, true);
    offer(*_no, texts.no, false);
}

} // namespace quendrix::standins
