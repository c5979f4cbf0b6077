/*
 * Switches a tab between two authored looks, one for the active state and one for the passive.
 * ChangeState picks the look, then applies it to the background, icon and text as far as these are
 * assigned. Each image takes either a sprite or a colour from the look, never both.
 */
#include "navigation/tabs/tab_item.h"

#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout.h"

namespace quendrix::navigation {
namespace {

void Restyle(engine::Image* image, TabItem::TransitionOptions options, const engine::SpritePtr& sprite,
             const engine::Color& color) {
    if (image == nullptr) {
        return;
    }
    // The look's other value is ignored: under SpriteSwap its colour has no effect, under
    // ColorTint its sprite has none.
    if (options == TabItem::TransitionOptions::SpriteSwap) {
        image->SetSprite(sprite);
    } else {
        image->SetColor(color);
    }
}

} // namespace

void TabItem::Look::Describe(engine::Fields& fields) {
    fields.Optional("background", background);
    fields.Optional("backgroundColor", backgroundColor);
    fields.Optional("icon", icon);
    fields.Optional("iconColor", iconColor);
    fields.Optional("fontSize", fontSize);
    fields.Optional("fontColor", fontColor);
    fields.Optional("size", size);
}

void TabItem::Describe(engine::Fields& fields) {
    fields.Required("active", _active);
    fields.Required("passive", _passive);
    fields.Optional("backgroundImage", _backgroundImage);
    fields.Optional("tabIconImage", _tabIconImage);
    fields.Optional("tabText", _tabText);
    fields.Optional("backgroundOptions", _backgroundOptions);
    fields.Optional("iconOptions", _iconOptions);
}

engine::Toggle& TabItem::Toggle() const {
    return *engine::Ref<engine::Toggle>(GetComponent<engine::Toggle>());
}

void TabItem::ChangeState(bool isActive) const {
    const Look& look = isActive ? _active : _passive;
    Toggle().SetInteractable(!isActive);
    Restyle(_backgroundImage.Get(), _backgroundOptions, look.background, look.backgroundColor);
    Restyle(_tabIconImage.Get(), _iconOptions, look.icon, look.iconColor);
    if (_tabText) {
        // A look without a font size keeps the current one. If active says 40 and passive says
        // nothing, the text stays at 40 after the tab is left.
        _tabText->SetFontSize(look.fontSize.value_or(_tabText->FontSize()));
        _tabText->SetColor(look.fontColor);
    }
    // The layout element is looked up just for a look that names a size; without one, the last
    // minimum stays.
    if (look.size) {
        engine::Ref<engine::LayoutElement>(GetComponent<engine::LayoutElement>())->SetMinSize(*look.size);
    }
}

} // namespace quendrix::navigation
