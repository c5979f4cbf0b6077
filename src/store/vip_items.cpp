/*
 * Loads the packs, links them to their items in the customization collections, and finds them by
 * region or id or lists them for display. Items and packs are tied by PackId: loading looks for it
 * in each item's SetPieceOf, and the editing methods write or clear it there. Lookups return
 * pointers and references into the group's own storage, so they must not outlive the group.
 */
#include "store/vip_items.h"

#include <algorithm>

#include "player/config/game_config.h"

namespace quendrix::store {

using progression::CustomizationItemCollection;
using progression::CustomizationItemData;

void VipPackData::Describe(engine::Fields& fields) {
    fields.Required("id", PackId);
    fields.Optional("region", Region);
    fields.Required("bonuses", SetBonuses);
    fields.Required("thumbnail", Thumbnail);
    std::vector<std::shared_ptr<const CustomizationItemCollection>> collections;
    fields.Required("piecesIn", collections);
    for (const auto& collection : collections) {
        // Takes the first item in each collection that names this pack. PackId is the search key,
        // so it has to be read before this loop.
        const auto piece = std::ranges::find(collection->Items(), PackId, &CustomizationItemData::SetPieceOf);
        if (piece == collection->Items().end()) {
            fields.Fail("none of the " + collection->Category() + " is a piece of " + PackId);
        }
        Customizations.push_back(collection->Edit((*piece)->Id));
    }
}

float VipPackData::DefaultPrice() {
    return player::GameConfig::Instance().PSPackDefaultPrice;
}

void VipPackData::AssignItemToSet() {
    for (CustomizationItemData* item : Customizations) {
        item->IsPremiumItem = true;
        item->SetPieceOf = PackId;
    }
}

void VipPackData::RemoveElementAtIndex(int index) {
    if (index >= 0 && index < std::ssize(Customizations)) {
        // The marks are cleared before the erase, since afterwards the same index would mean the
        // next item.
        Customizations[index]->IsPremiumItem = false;
        Customizations[index]->SetPieceOf.clear();
        Customizations.erase(Customizations.begin() + index);
    }
}

void VipItems::Describe(engine::Fields& fields) {
    fields.Optional("regional", _regional);
    fields.Optional("nonRegional", _nonRegional);
    fields.Required("restOfTheWorld", _restOfTheWorld);
}

const VipPackData& VipItems::GetRegionalItem(std::string_view region) const {
    const auto found = std::ranges::find(_regional, region, &VipPackData::Region);
    return found != _regional.end() ? *found : _restOfTheWorld;
}

const VipPackData* VipItems::GetVipItemById(std::string_view id) const {
    // Regional packs are searched first, then the non-regional ones, and the rest-of-the-world
    // pack last.
    for (const auto* packs : {&_regional, &_nonRegional}) {
        if (const auto found = std::ranges::find(*packs, id, &VipPackData::PackId); found != packs->end()) {
            return &*found;
        }
    }
    return _restOfTheWorld.PackId == id ? &_restOfTheWorld : nullptr;
}

std::vector<const VipPackData*> VipItems::GetVipItems(std::string_view primaryRegion) const {
    std::vector<const VipPackData*> packs;
    packs.reserve(_nonRegional.size() + _regional.size() + 1);
    for (const VipPackData& pack : _nonRegional) {
        packs.push_back(&pack);
    }
    for (const VipPackData& pack : _regional) {
        // The primary region's pack goes in right behind the non-regional ones, the others at the
        // end. With two non-regional packs and regions A, B and C, where B is primary, A lands at
        // index 2, B is then inserted at 2 and pushes A to 3, and C follows at 4.
        packs.insert(pack.Region == primaryRegion ? packs.begin() + std::ssize(_nonRegional) : packs.end(), &pack);
    }
    packs.push_back(&_restOfTheWorld);
    return packs;
}

} // namespace quendrix::store
