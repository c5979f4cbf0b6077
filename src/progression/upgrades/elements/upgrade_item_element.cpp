/*
 * Fills a single upgrade's title, icon and optional level label from its data, and builds or
 * clears a list of such items. The list clones its template under its own object and hands each
 * clone its offer through the virtual SetData, so derived items add their own display.
 */
#include "progression/upgrades/elements/upgrade_item_element.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace quendrix::progression {

void UpgradeItemElement::Describe(engine::Fields& fields) {
    fields.Required("icon", _icon);
    fields.Required("title", _title);
    fields.Optional("upgradeLevelText", _upgradeLevelText);
    fields.Optional("iconTypeDescriptor", _iconTypeDescriptor);
}

void UpgradeItemElement::SetData(const UpgradeData& viewData) {
    // Stored first, because GetLevelString and its overrides read the level from here.
    _data = viewData;
    // An id of "Speed" gives the term "Upgrades/SpeedTitle".
    _title->SetTerm("Upgrades/" + _data.UpgradeId + "Title");
    _icon->SetSprite(engine::Sprite::Load("UI/Upgrades/" + _data.UpgradeId + _iconTypeDescriptor));
    if (_upgradeLevelText) {
        _upgradeLevelText->SetText(GetLevelString());
    }
}

void UpgradeItemListElement::Initialize(std::span<const UpgradeData> data) const {
    for (const UpgradeData& offer : data) {
        auto& item = _itemTemplate.Instantiate<UpgradeItemElement>(&GetObject());
        item.GetObject().SetName(offer.UpgradeId);
        item.SetData(offer);
    }
}

void UpgradeItemListElement::Dispose() const {
    for (engine::Object* item : GetObject().Children()) {
        item->SetActive(false);
        item->Destroy();
    }
}

std::vector<UpgradeItemElement*> UpgradeItemListElement::Items() const {
    return GetObject().GetComponentsInChildren<UpgradeItemElement>();
}

} // namespace quendrix::progression
