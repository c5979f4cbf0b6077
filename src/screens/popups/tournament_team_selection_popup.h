#pragma once

#include "engine/scene/template.h"
#include "navigation/popups/popup_view.h"
#include "screens/popups/selected_tournament_team_element.h"

namespace quendrix::navigation {
class ButtonElement;
}

namespace quendrix::screens {

/// Where the player picks the country to play for. Closing stores the choice, and is refused until there is one.
class TournamentTeamSelectionPopup final : public navigation::PopupView {
public:
    static engine::Event<>& CountryTeamChanged();

    void Describe(engine::Fields& fields) override;
    void Close() override;

private:
    void OnCreate() override;
    void PopulateCountries();
    void FindCurrentTeam();
    void OnSelection(const SelectedTournamentTeamElement& button);

    engine::Template _tournamentCountryButton;
    engine::Ref<engine::Object> _countryContents;
    engine::Ref<navigation::ButtonElement> _confirmButton;
    FlagButtons _buttons;
    std::string _tempSelectedTeam;
};

} // namespace quendrix::screens
