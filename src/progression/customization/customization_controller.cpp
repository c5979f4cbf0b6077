/*
 * Holds the customisation collections, unlocks their items and picks items and prices from them.
 * Describe supplies the collections and must run before Initialize, which subscribes to events,
 * reads the tier prices and fills the dictionary by kind. A level change unlocks items and queues
 * them in _unlockedItem, and the level bar's LevelUp turns that queue into popups. Level unlocks
 * go through UnlockItem, which saves before it raises _itemUnlocked.
 */
#include "progression/customization/customization_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/save_file.h"
#include "engine/values/number_text.h"
#include "engine/values/strings.h"
#include "match/game_controller.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "progression/customization/level_unlocks_migration.h"
#include "progression/customization/panel/customization_pack_displayer_element.h"
#include "progression/customization/unlocked_ids.h"
#include "screens/level_bar/level_bar_element.h"
#include "screens/rewards/lootbox_popup.h"
#include "screens/rewards/reward_ad_popup.h"
#include "screens/unlock/unlock_popup.h"
#include "stats/player_stats.h"
#include "store/premium_shop_controller.h"

namespace quendrix::progression {
namespace {

using navigation::Nav;
using player::CustomizationTypes;
using player::GameConfig;
using player::PlayerData;
using store::PremiumShopController;

/// Empty unless every piece is a whole number.
std::vector<int> ParsePrices(const std::string& text) {
    std::vector<int> prices;
    for (const std::string& piece : engine::Split(text, ',')) {
        const std::optional<int> price = engine::ParseInteger<int>(piece);
        // One bad piece drops the whole list, because skipping it would move later prices to the
        // wrong tier: "0,x,250" gives nothing, not 0 and 250.
        if (!price) {
            return {};
        }
        prices.push_back(*price);
    }
    return prices;
}

// A null item makes a popup without an item, for the coins. The level passed is one below the
// current one: 6 when the player is at 7.
void QueueUnlockPopup(const CustomizationItemData* item, float coinReward) {
    Nav::Popup()->Register(
        std::make_shared<screens::UnlockPopupParams>(item, coinReward, PlayerData::Instance().Level() - 1));
}

} // namespace

void CustomizationController::Describe(engine::Fields& fields) {
    fields.Required("fieldCollection", _fieldCollection);
    fields.Required("bodyCollection", _bodyCollection);
    fields.Required("uniformCollection", _uniformCollection);
    fields.Required("ballCollection", _ballCollection);
    fields.Required("hatCollection", _hatCollection);
    fields.Required("environmentCollection", _environmentCollection);
}

void CustomizationController::Initialize() {
    // This may already unlock items by level. It can come before InitializeData because
    // UnlockAllByLevel uses the collection fields and not the dictionary.
    SubscribeEvents();
    InitializeCustomizationTierPrices();
    InitializeData();
}

void CustomizationController::SubscribeEvents() {
    Nav::Panel()->Closed().Subscribe(this, &CustomizationController::OnPanelClosed);
    FollowLootboxSwitch();
    CustomizationPackDisplayerElement::PreviewPack().Subscribe(this, &CustomizationController::OnPreviewPack);
    screens::LootboxPopup::UseClicked().Subscribe(this, &CustomizationController::OnUseCustomization);
    screens::UnlockPopup::UseClicked().Subscribe(this, &CustomizationController::OnUseCustomization);
    screens::RewardAdPopup::UseClicked().Subscribe(this, &CustomizationController::OnUseCustomization);
}

void CustomizationController::FollowLootboxSwitch() {
    // Unsubscribing first lets this method run again without leaving a handler subscribed twice,
    // and drops both handlers when lootboxes are on.
    screens::LevelBarElement::LevelUp().Unsubscribe(this, &CustomizationController::OnLevelBarLevelUp);
    player::StatKeys::Level.Changed().Unsubscribe(this, &CustomizationController::CheckContentUnlockedByLevel);
    if (!GameConfig::Instance().LootboxesEnabled()) {
        // Catches up on the levels already reached, without queuing popups for them, before later
        // changes are followed.
        UnlockAllByLevel(/*enqueueUnlocks=*/false);
        screens::LevelBarElement::LevelUp().Subscribe(this, &CustomizationController::OnLevelBarLevelUp);
        player::StatKeys::Level.Changed().Subscribe(this, &CustomizationController::CheckContentUnlockedByLevel);
    }
}

void CustomizationController::InitializeCustomizationTierPrices() {
    const GameConfig::RemoteString& setting = GameConfig::Instance().TierPrices;
    _tierPrices = ParsePrices(setting.Value());
    // The first entry is never charged, so one alone prices nothing.
    if (_tierPrices.size() < 2) {
        engine::Log::Warning("The setting " + setting.RemoteKey() + " is ignored: it is no list of prices");
        // The default must itself hold at least two prices: it is not checked again, and
        // GetItemTierPrice relies on it.
        _tierPrices = ParsePrices(setting.Default());
    }
}

void CustomizationController::InitializeData() {
    // Bodies have no entry here but are known to GetCollection; with environments it is the other
    // way round.
    _customizationItemDictionary = {
        {CustomizationTypes::Hat, _hatCollection},
        {CustomizationTypes::Stadium, _fieldCollection},
        {CustomizationTypes::Environment, _environmentCollection},
        {CustomizationTypes::Jersey, _uniformCollection},
        {CustomizationTypes::Ball, _ballCollection},
    };
}

const ItemList& CustomizationController::CustomizationItemCollection(CustomizationTypes kind) const {
    // Static, so that the reference returned for a kind without an entry stays valid.
    static const ItemList kNone;
    const auto found = _customizationItemDictionary.find(kind);
    return found != _customizationItemDictionary.end() ? found->second->Items() : kNone;
}

const CustomizationController::Collection* CustomizationController::GetCollection(
    const std::type_info& itemClass) const {
    const std::array<std::pair<const std::type_info&, const CollectionPtr&>, 5> collections{{
        {typeid(BodyItemData), _bodyCollection},
        {typeid(BallItemData), _ballCollection},
        {typeid(GameFieldItemData), _fieldCollection},
        {typeid(HatItemData), _hatCollection},
        {typeid(UniformItemData), _uniformCollection},
    }};
    // Compares exact classes, so the typeid of a base class or of a further derived one finds
    // nothing and gives null.
    const auto* found = std::ranges::find_if(collections, [&](const auto& entry) { return entry.first == itemClass; });
    return found != collections.end() ? found->second.get() : nullptr;
}

const CustomizationItemData* CustomizationController::FindOrFirst(const std::type_info& itemClass,
                                                                  std::optional<int> id) const {
    const Collection* collection = GetCollection(itemClass);
    if (collection == nullptr) {
        return nullptr;
    }
    const CustomizationItemData* item = id ? collection->Find(*id) : nullptr;
    // A missing or unknown id falls back to the first item, so the collection must not be empty.
    // Null comes back for a class that GetCollection does not know.
    return item != nullptr ? item : collection->Items().front();
}

const CustomizationItemData* CustomizationController::Draw(
    const std::type_info& itemClass, const std::function<bool(const CustomizationItemData&)>& accepts) const {
    const Collection* collection = GetCollection(itemClass);
    ItemList eligible = collection != nullptr ? collection->Items() : ItemList();
    std::erase_if(eligible, [&](const CustomizationItemData* item) {
        // Premium items stay out until the shop is initialised, and accepts is not called for them
        // until then.
        return (item->IsPremiumItem && !PremiumShopController::IsInitialized()) || !accepts(*item);
    });
    return eligible.empty() ? nullptr : engine::Random().Pick(eligible);
}

int CustomizationController::GetCustomizationItemIndex(const CustomizationItemData& item) const {
    for (const CollectionPtr& collection : {_hatCollection, _uniformCollection, _ballCollection, _fieldCollection}) {
        const ItemList& items = collection->Items();
        // Compares addresses, not ids, so pass the collection's own object: a copy gives -1. The
        // index counts within one collection, so the third hat gives 2. Bodies and environments
        // are not searched.
        if (const auto found = std::ranges::find(items, &item); found != items.end()) {
            return static_cast<int>(found - items.begin());
        }
    }
    return -1;
}

std::vector<const store::VipPackData*> CustomizationController::GetVipItems() {
    return PremiumShopController::GetVipItemGroup().GetVipItems(PlayerData::Instance().PlayerRegion());
}

const store::VipPackData& CustomizationController::GetRegionalVipItem(const std::string& region) {
    return PremiumShopController::GetVipItemGroup().GetRegionalItem(region);
}

int CustomizationController::GetItemTierPrice(ItemTier tier) const {
    // Keeps the index between 1 and the last entry. With the prices 0, 100, 250, tier 0 costs 100,
    // tier 2 costs 250 and tier 5 also costs 250.
    return _tierPrices.at(std::min(std::max(static_cast<std::size_t>(tier), std::size_t{1}), _tierPrices.size() - 1));
}

bool CustomizationController::IsUnlocked(const CustomizationItemData& item) {
    return LevelUnlocksMigration::IsPersisted(item.ItemType, item.Id);
}

void CustomizationController::UnlockItem(const CustomizationItemData& item, ItemUnlockReason reason) {
    // An item already unlocked is neither saved nor reported again, so the call may be repeated.
    if (!IsUnlocked(item)) {
        UnlockedIds(item.ItemType)->Add(item.Id);
        // Kept before it is told: a crash after the report must not lose the item, and report it again.
        stats::PlayerStats::SaveDirtyStats();
        engine::SaveFile::Commit();
        _itemUnlocked.Raise({&item, reason});
    }
    if (GameConfig::Instance().TapTimingGameOverEnabled) {
        // Stands outside the check above, so an item leaves the list even if it was unlocked
        // before.
        PlayerData::Instance().ProgressCompletedItems().Remove(item);
    }
}

bool CustomizationController::CheckRequirementType(const CustomizationItemData& item) {
    return item.RequirementType == RequirementType::Level;
}

void CustomizationController::CheckAndUnlockByLevel(const Collection& collection, bool enqueueUnlocks) {
    for (const CustomizationItemData* item : collection.Items()) {
        // At level 5 this takes the locked items of level 5 and below, so a jump over several
        // levels misses none.
        if (CheckRequirementType(*item) && PlayerData::Instance().Level() >= item->Level && !IsUnlocked(*item)) {
            if (enqueueUnlocks) {
                _unlockedItem.push_back(item);
            }
            UnlockItem(*item, ItemUnlockReason::Purchase);
        }
    }
}

void CustomizationController::UnlockAllByLevel(bool enqueueUnlocks) {
    // Environments and bodies are left out, so reaching a level does not unlock them here.
    for (const CollectionPtr& collection : {_uniformCollection, _fieldCollection, _ballCollection, _hatCollection}) {
        CheckAndUnlockByLevel(*collection, enqueueUnlocks);
    }
}

void CustomizationController::CheckContentUnlockedByLevel() {
    // With this setting on, a level change unlocks nothing here and adds nothing to the popup
    // queue.
    if (!GameConfig::Instance().TapTimingGameOverEnabled) {
        UnlockAllByLevel(/*enqueueUnlocks=*/true);
    }
}

void CustomizationController::OnLevelBarLevelUp() {
    // Away from the game-over panel nothing is shown, and the queue waits for the next level-up
    // that happens there.
    if (!Nav::Panel()->CompareActiveContentType(navigation::ContentTypes::GameOverPanel)) {
        return;
    }
    // A level-up that unlocked nothing gets one popup with coins; otherwise each item gets its own
    // popup with 0 coins.
    if (_unlockedItem.empty()) {
        QueueUnlockPopup(nullptr, match::GameController::CalculateCoinRewardForLevelUp(PlayerData::Instance().Level()));
    }
    // The queue is emptied before the popups are registered, so no item is shown again at the next
    // level-up.
    for (const CustomizationItemData* item : std::exchange(_unlockedItem, {})) {
        QueueUnlockPopup(item, 0);
    }
}

} // namespace quendrix::progression
