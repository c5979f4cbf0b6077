/*
 * Offers the languages as flag buttons and applies a choice at once. OnCreate builds a button per
 * language from a template and ticks the current one, and a click arrives in OnSelection, which
 * switches the language, tells the listeners and closes the popup.
 */
#include "screens/popups/language_popup.h"

#include "engine/core/state.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"

namespace quendrix::screens {
namespace {

struct LanguageEvents {
    engine::Event<> changed;
};

} // namespace

engine::Event<>& LanguagePopup::LanguageChanged() {
    return engine::State<LanguageEvents>().changed;
}

void LanguagePopup::Describe(engine::Fields& fields) {
    PopupView::Describe(fields);
    fields.Required("languageButton", _languageButton);
    fields.Required("buttonParent", _buttonParent);
}

void LanguagePopup::OnCreate() {
    for (const engine::Language& language : engine::Localization::Languages()) {
        auto& button = _languageButton.Instantiate<SelectedTournamentTeamElement>(_buttonParent.Get());
        // The language code doubles as the button's name: OnSelection passes it on as the new
        // code, and SelectOnly matches it.
        button.Initialize(language.code, engine::Sprite::Load("UI/Languages/" + language.code),
                          engine::Bind(this, &LanguagePopup::OnSelection));
        button.GetObject().GetComponentInChildren<engine::Label>()->SetText(language.ownName);
        _buttons.emplace_back(&button);
    }
    SelectOnly(_buttons, engine::Localization::LanguageCode());
}

void LanguagePopup::OnSelection(const SelectedTournamentTeamElement& button) {
    // Set before the event is raised, so that its handlers already read the new language.
    engine::Localization::SetLanguageCode(button.Name());
    LanguageChanged().Raise();
    SelectOnly(_buttons, button.Name());
    Close();
}

} // namespace quendrix::screens
