#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "progression/customization/customization_item_collection.h"
#include "progression/customization/customizations_set.h"

namespace quendrix::store {

struct VipPackMetaData {
    std::string PackId;
    std::string Region;
    engine::Deferred<engine::SpritePtr> Thumbnail;
};

/// A hat, a jersey and a ball that are sold together, and give a bonus when worn together.
struct VipPackData {
    VipPackData() = default;
    explicit VipPackData(const VipPackMetaData& metaData) : PackId(metaData.PackId), Thumbnail(metaData.Thumbnail) {}

    void Describe(engine::Fields& fields);
    /// For when the store names no price.
    static float DefaultPrice();

    /// For editing a catalogue: marks every item as a premium piece of this pack.
    void AssignItemToSet();
    /// For editing a catalogue: the item becomes an ordinary one. An index out of range changes nothing.
    void RemoveElementAtIndex(int index);

    /// Also the store product's id, for a pack that is sold by itself.
    std::string PackId;
    /// Empty unless the pack is regional.
    std::string Region;
    progression::SetBonuses SetBonuses;
    std::vector<progression::CustomizationItemData*> Customizations;
    engine::Deferred<engine::SpritePtr> Thumbnail;
};

/// The packs of one equipment group.
class VipItems {
public:
    void Describe(engine::Fields& fields);

    /// The rest-of-the-world pack for a region that has none of its own.
    const VipPackData& GetRegionalItem(std::string_view region) const;
    /// Null when there is none.
    const VipPackData* GetVipItemById(std::string_view id) const;
    /// The non-regional packs, that region's, the other regions', and the rest of the world's.
    std::vector<const VipPackData*> GetVipItems(std::string_view primaryRegion) const;

private:
    std::vector<VipPackData> _regional;
    std::vector<VipPackData> _nonRegional;
    VipPackData _restOfTheWorld;
};

} // namespace quendrix::store
