#pragma once

#include <memory>
#include <string>
#include <vector>

#include "progression/customization/customization_item_data.h"

namespace quendrix::progression {

using ItemList = std::vector<const CustomizationItemData*>;

/// The items of one class, in authored order. There is at least one, and no id comes twice.
class CustomizationItemCollection {
public:
    void Describe(engine::Fields& fields);

    const std::string& Category() const { return _category; }
    const ItemList& Items() const { return _items; }
    /// Null when no item has that id.
    const CustomizationItemData* Find(int id) const { return Edit(id); }
    /// Likewise, for a pack, whose editing operations mark its items.
    CustomizationItemData* Edit(int id) const;

private:
    void Add(const engine::Field& entry, const std::vector<engine::Field>& common);

    std::string _category;
    ItemList _items;
    std::vector<std::unique_ptr<CustomizationItemData>> _owned;
};

} // namespace quendrix::progression
