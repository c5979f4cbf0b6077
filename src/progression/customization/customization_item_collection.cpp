/*
 * Reads one category of items from data into objects of the matching class, and finds them by id.
 * `Describe` takes the category first, since `MakeItem` picks the class by it, then passes each
 * entry to `Add` with the members that the entries share.
 */
#include "progression/customization/customization_item_collection.h"

#include <algorithm>

namespace quendrix::progression {
namespace {

std::unique_ptr<CustomizationItemData> MakeItem(const std::string& category, const engine::Field& entry) {
    if (category == "hats") {
        return std::make_unique<HatItemData>();
    }
    if (category == "jerseys") {
        // Only the entry itself is searched, so a `team` among the common members does not make a
        // tournament uniform.
        return entry.node->Find("team") != nullptr ? std::make_unique<TournamentTeamUniformData>()
                                                   : std::make_unique<UniformItemData>();
    }
    if (category == "balls") {
        return std::make_unique<BallItemData>();
    }
    if (category == "stadiums") {
        return std::make_unique<GameFieldItemData>();
    }
    if (category == "bodies") {
        return std::make_unique<BodyItemData>();
    }
    if (category != "environments") {
        entry.Fail("there is no category '" + category + "'");
    }
    return std::make_unique<CustomizationItemData>();
}

} // namespace

void CustomizationItemCollection::Describe(engine::Fields& fields) {
    fields.Required("category", _category);
    const std::optional<engine::Field> common = fields.Take("common");
    if (const std::optional<engine::Field> items = fields.Take("items")) {
        for (const engine::Field& entry : items->Items()) {
            Add(entry, common ? common->Members() : std::vector<engine::Field>());
        }
    }
    if (_items.empty()) {
        fields.Fail("a collection needs at least one item");
    }
}

void CustomizationItemCollection::Add(const engine::Field& entry, const std::vector<engine::Field>& common) {
    std::vector<engine::Field> members = entry.Members();
    // The entry's own member wins: with a common `tier` of 2 and an entry's `tier` of 5, only the
    // 5 is read.
    std::ranges::copy_if(common, std::back_inserter(members),
                         [&](const engine::Field& member) { return entry.node->Find(member.Key()) == nullptr; });
    engine::Fields fields(*entry.node, std::move(members));
    std::unique_ptr<CustomizationItemData> item = MakeItem(_category, entry);
    item->Describe(fields);
    fields.RefuseUnknown();
    // The id is known only after `Describe`, and the check must precede the listing, or the item
    // would find itself.
    if (Find(item->Id) != nullptr) {
        entry.Fail("this id is taken");
    }
    // The pointer is taken before the move empties `item`. It stays valid when `_owned` grows,
    // because the owners move and the items do not.
    _items.push_back(item.get());
    _owned.push_back(std::move(item));
}

CustomizationItemData* CustomizationItemCollection::Edit(int id) const {
    const auto found = std::ranges::find(_owned, id, &CustomizationItemData::Id);
    return found != _owned.end() ? found->get() : nullptr;
}

} // namespace quendrix::progression
