#pragma once

#include "engine/scene/template.h"
#include "navigation/popups/popup_view.h"
#include "screens/popups/selected_tournament_team_element.h"

namespace quendrix::screens {

/// A flag for each language. A choice applies at once and closes the popup.
class LanguagePopup final : public navigation::PopupView {
public:
    static engine::Event<>& LanguageChanged();

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnSelection(const SelectedTournamentTeamElement& button);

    engine::Template _languageButton;
    engine::Ref<engine::Object> _buttonParent;
    FlagButtons _buttons;
};

} // namespace quendrix::screens
