/*
 * Lets the player pick a country from a grid of flags. OnCreate builds the buttons and replays the
 * stored team through OnSelection, as if it had been clicked. OnSelection merely notes the name,
 * moves the tick and enables the confirm button; the player's data changes in Close.
 */
#include "screens/popups/tournament_team_selection_popup.h"

#include "navigation/elements/button_element.h"
#include "player/player_data.h"
#include "progression/customization/country_flags.h"
#include "stats/player_stats.h"

namespace quendrix::screens {
namespace {

struct CountryTeamEvents {
    engine::Event<> changed;
};

} // namespace

engine::Event<>& TournamentTeamSelectionPopup::CountryTeamChanged() {
    return engine::State<CountryTeamEvents>().changed;
}

void TournamentTeamSelectionPopup::Describe(engine::Fields& fields) {
    PopupView::Describe(fields);
    fields.Required("tournamentCountryButton", _tournamentCountryButton);
    fields.Required("countryContents", _countryContents);
    fields.Required("confirmButton", _confirmButton);
}

void TournamentTeamSelectionPopup::OnCreate() {
    // Must come before FindCurrentTeam, which enables the button again when the stored team is
    // found.
    _confirmButton->SetEnable(false);
    _confirmButton->Clicked().Subscribe(this, &TournamentTeamSelectionPopup::Close);
    PopulateCountries();
    FindCurrentTeam();
}

void TournamentTeamSelectionPopup::PopulateCountries() {
    const auto& flags = progression::TournamentCountryFlagsController::Instance()->CountryFlags();
    for (const engine::SpritePtr& flag : flags.TournamentCountries) {
        auto& button = _tournamentCountryButton.Instantiate<SelectedTournamentTeamElement>(_countryContents.Get());
        // The name of the sprite identifies the country: Close stores it and FindCurrentTeam looks
        // for it, so a renamed sprite no longer matches an older choice.
        button.Initialize(flag->name, flag, engine::Bind(this, &TournamentTeamSelectionPopup::OnSelection));
        _buttons.emplace_back(&button);
    }
}

// Searches _buttons, so PopulateCountries has to run first. When no button bears the stored name,
// nothing is ticked and Close refuses until a flag is clicked.
void TournamentTeamSelectionPopup::FindCurrentTeam() {
    const std::string team = player::PlayerData::Instance().PlayerTournamentTeam();
    if (const auto button = std::ranges::find(_buttons, team, &SelectedTournamentTeamElement::Name);
        button != _buttons.end()) {
        OnSelection(**button);
    }
}

void TournamentTeamSelectionPopup::OnSelection(const SelectedTournamentTeamElement& button) {
    _tempSelectedTeam = button.Name();
    SelectOnly(_buttons, _tempSelectedTeam);
    _confirmButton->SetEnable(true);
}

void TournamentTeamSelectionPopup::Close() {
    // The second condition keeps a repeated call from saving and raising the event twice.
    if (_tempSelectedTeam.empty() || IsClosing()) {
        return;
    }
    player::PlayerData& record = player::PlayerData::Instance();
    record.SetPlayerTournamentTeamSelected(true);
    record.SetPlayerTournamentTeam(_tempSelectedTeam);
    stats::PlayerStats::RequestSave();
    // Raised after the record is written, so that handlers read the new team.
    CountryTeamChanged().Raise();
    PopupView::Close();
}

} // namespace quendrix::screens
