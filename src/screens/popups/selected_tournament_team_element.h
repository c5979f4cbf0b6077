#pragma once

#include <functional>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace quendrix::engine {
class Button;
class Image;
} // namespace quendrix::engine

namespace quendrix::screens {

/// One flag in a grid of which one is ticked: a country team, or a language.
class SelectedTournamentTeamElement final : public engine::Component {
public:
    using SelectionAction = std::function<void(SelectedTournamentTeamElement&)>;

    void Describe(engine::Fields& fields) override;

    /// A click ticks it and then calls the action.
    void Initialize(std::string name, engine::SpritePtr flag, SelectionAction onSelection);
    const std::string& Name() const { return _name; }
    void SetSelected(bool selected) const;

private:
    engine::SpritePtr _selectedSpriteBG;
    engine::SpritePtr _defaultSpriteBG;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Image> _flagImage;
    engine::Ref<engine::Image> _tickImage;
    engine::Ref<engine::Button> _button;
    std::string _name;
};

using FlagButtons = std::vector<engine::Ref<SelectedTournamentTeamElement>>;

/// Ticks the button of this name and no other.
void SelectOnly(const FlagButtons& buttons, std::string_view name);

} // namespace quendrix::screens
