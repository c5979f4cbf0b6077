/*
 * Draws a flag button in a ticked or a plain look and reports clicks to the action it was given. A
 * button knows nothing of its neighbours: the owner of the list calls SelectOnly to take the tick
 * off the others.
 */
#include "screens/popups/selected_tournament_team_element.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

namespace quendrix::screens {

void SelectedTournamentTeamElement::Describe(engine::Fields& fields) {
    fields.Required("selectedSpriteBG", _selectedSpriteBG);
    fields.Required("defaultSpriteBG", _defaultSpriteBG);
    fields.Required("image", _image);
    fields.Required("flagImage", _flagImage);
    fields.Required("tickImage", _tickImage);
    fields.Required("button", _button);
}

void SelectedTournamentTeamElement::Initialize(std::string name, engine::SpritePtr flag, SelectionAction onSelection) {
    _name = std::move(name);
    GetObject().SetName(_name);
    _flagImage->SetSprite(std::move(flag));
    _button->Clicked().Subscribe(this, [this, onSelection = std::move(onSelection)] {
        // Ticked before the action runs, so the action has the last word on the look.
        SetSelected(true);
        onSelection(*this);
    });
}

void SelectedTournamentTeamElement::SetSelected(bool selected) const {
    _image->SetSprite(selected ? _selectedSpriteBG : _defaultSpriteBG);
    _tickImage->GetObject().SetActive(selected);
}

// A name that no button bears leaves them all unticked.
void SelectOnly(const FlagButtons& buttons, std::string_view name) {
    for (const auto& button : buttons) {
        button->SetSelected(button->Name() == name);
    }
}

} // namespace quendrix::screens
