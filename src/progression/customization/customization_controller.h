#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/event.h"
#include "foundation/singletons/singleton_behaviour.h"
#include "progression/customization/customization_item_collection.h"
#include "store/vip_items.h"

namespace quendrix::progression {

enum class ItemUnlockReason { Purchase, TemporaryUnlock, Free };

struct ItemUnlockData {
    const CustomizationItemData* ItemData = nullptr;
    ItemUnlockReason Reason = ItemUnlockReason::Purchase;
};

/// Answers every question about items: which there are, which the player owns and wears, and what they cost.
/// The lookups by class work from the start; the rest needs `Initialize`.
class CustomizationController final : public foundation::utility::SingletonBehaviour<CustomizationController> {
public:
    using Collection = progression::CustomizationItemCollection;

    void Describe(engine::Fields& fields) override;
    /// Call once the remote settings are in, and lootboxes are known to be on or off.
    void Initialize();
    /// Without lootboxes, each level unlocks its items with a popup. Again when the switch has changed.
    void FollowLootboxSwitch();

    // Lookups

    /// Empty for packs, and before `Initialize`.
    const ItemList& CustomizationItemCollection(player::CustomizationTypes kind) const;
    /// By the exact class, which is that of bodies, balls, stadiums, hats or jerseys; null for any other.
    const Collection* GetCollection(const std::type_info& itemClass) const;

    /// The class's first item when none has that id. Never null for a class that has a collection.
    template <class T>
    const T* GetCustomizationItem(int id) const {
        return dynamic_cast<const T*>(FindOrFirst(typeid(T), id));
    }
    template <class T>
    const T* GetDefaultItem() const {
        return dynamic_cast<const T*>(FindOrFirst(typeid(T), std::nullopt));
    }
    /// Leaves out premium items until premium content is on. Null when no item is accepted.
    template <class T>
    const T* GetRandomCustomizationItem(const std::function<bool(const T&)>& predicate = {}) const {
        return static_cast<const T*>(Draw(typeid(T), [&](const CustomizationItemData& item) {
            return !predicate || predicate(dynamic_cast<const T&>(item));
        }));
    }
    /// -1 when it is no hat, jersey, ball or stadium of the catalogue.
    int GetCustomizationItemIndex(const CustomizationItemData& item) const;

    /// In the order in which they are offered to the player's region.
    static std::vector<const store::VipPackData*> GetVipItems();
    static const store::VipPackData& GetRegionalVipItem(const std::string& region);
    /// Tier 0 costs as much as tier 1.
    int GetItemTierPrice(ItemTier tier) const;

    // Owning

    static bool IsUnlocked(const CustomizationItemData& item);
    void UnlockItem(const CustomizationItemData& item, ItemUnlockReason reason);
    /// Only for an item that was not owned yet. Loot and the shop's grants do not raise it.
    engine::Event<const ItemUnlockData&>& ItemUnlocked() { return _itemUnlocked; }

    /// Whether a level unlocks it.
    static bool CheckRequirementType(const CustomizationItemData& item);
    /// With `enqueueUnlocks`, each item waits for its popup at the next `OnLevelBarLevelUp`.
    void CheckAndUnlockByLevel(const Collection& collection, bool enqueueUnlocks);
    void CheckContentUnlockedByLevel();
    void OnLevelBarLevelUp();

    // Wearing and trying on

    /// Does not check that the item is owned. A single item ends the use of a pack.
    void ChangeSelectedItem(const CustomizationItemData& item, bool customizationViewActive, bool packItem) const;
    void UsePack(const store::VipPackData& pack) const;
    /// Shows the item in the menu's scene without selecting it.
    void TryItem(const CustomizationItemData& item);
    /// Ends all trying on.
    void LoadCurrentItems();

    void OnPreviewPack(const store::VipPackData& pack);
    void OnUseCustomization(const CustomizationItemData* item) const;
    void OnPanelClosed(const std::string& contentType);

private:
    using CollectionPtr = std::shared_ptr<const Collection>;

    void OnAwake() override {}
    void SubscribeEvents();
    void InitializeCustomizationTierPrices();
    void InitializeData();
    void UnlockAllByLevel(bool enqueueUnlocks);

    const CustomizationItemData* FindOrFirst(const std::type_info& itemClass, std::optional<int> id) const;
    const CustomizationItemData* Draw(const std::type_info& itemClass,
                                      const std::function<bool(const CustomizationItemData&)>& accepts) const;
    /// These two dress the menu's footballer, and return false while there is none.
    bool ShowHat(int id) const;
    bool ShowUniform(int id, bool withBody) const;

    engine::Event<const ItemUnlockData&> _itemUnlocked;
    CollectionPtr _fieldCollection;
    CollectionPtr _bodyCollection;
    CollectionPtr _uniformCollection;
    CollectionPtr _ballCollection;
    CollectionPtr _hatCollection;
    CollectionPtr _environmentCollection;
    std::map<player::CustomizationTypes, CollectionPtr> _customizationItemDictionary;
    /// Unlocked by a level, and waiting for their popups.
    ItemList _unlockedItem;
    std::vector<int> _tierPrices;
    std::optional<player::ItemData> _previouslyTriedItem;
};

} // namespace quendrix::progression
