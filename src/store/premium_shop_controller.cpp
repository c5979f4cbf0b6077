/*
 * Runs the premium shop: it builds what the shop shows, grants what was bought and tracks the
 * reward cooldown. `Initialize` loads the coin packs and subscribes to purchases; from then on
 * `OnProductPurchased` matches a store id to a pack, an offer or a coin pack and hands out its
 * contents. Ownership in the player record decides both which offer is shown and whether an offer
 * still pays. Putting a pack on waits until the session ends if one is running.
 */
#include "store/premium_shop_controller.h"

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/storage/preferences.h"
#include "match/game_controller.h"
#include "player/config/game_config.h"
#include "player/config/iap_products.h"
#include "player/player_data.h"
#include "progression/customization/customization_controller.h"
#include "stats/player_stats.h"
#include "store/extensions.h"
#include "store/purchases/iap_controller.h"
#include "store/shop/shop_params.h"

namespace quendrix::store {
namespace {

using engine::DateTime;
using Ids = player::IapProductTypes;
using match::GameController;
using player::GameConfig;
using player::PlayerData;
using player::StatKeys;

// `Describe` rejects a setup without this group, so `GetVipItemGroup` can fall back on it
// unchecked.
constexpr int kFallbackGroup = 1;
/// The coin packs already paid for, by the store's transaction id; a pack that the store brings again pays nothing.
constexpr const char* kCreditedTransactionsKey = "premiumShopCreditedTransactions";

// Kept apart from the controller instance, so the events and `IsInitialized` can be used without
// asking for one.
struct Statics {
    bool isInitialized = false;
    engine::Event<bool> rewardActiveStatusChanged;
    engine::Event<const VipPackData&> packBought;
};

Statics& Shared() {
    return engine::State<Statics>();
}

// A missing, unreadable or non-array value counts as an empty list.
engine::Json::Array CreditedTransactions() {
    const std::optional<engine::Json> stored =
        engine::Json::TryParse(engine::Preferences::Obscured().GetString(kCreditedTransactionsKey, "[]"));
    return stored && stored->IsArray() ? stored->AsArray() : engine::Json::Array();
}

/// False when the transaction was paid for already. The mark and the coins are written in one frame, so the save
/// file holds both or neither.
bool MarkCredited(const std::string& transactionId) {
    engine::Json::Array credited = CreditedTransactions();
    if (std::ranges::find(credited, engine::Json(transactionId)) != credited.end()) {
        return false;
    }
    credited.emplace_back(transactionId);
    engine::Preferences::Obscured().SetString(kCreditedTransactionsKey, engine::Json(credited).ToString());
    return true;
}

// The id has to be a decimal number, as `std::stoi` throws on anything else. An unknown type
// unlocks nothing.
void AppendItem(const std::string& type, const std::string& id) {
    const int item = std::stoi(id);
    PlayerData& record = PlayerData::Instance();
    stats::PlayerStats::RequestSave();
    if (type == ProductTypes::Ball) {
        record.UnlockedBalls().Add(item);
    } else if (type == ProductTypes::Uniform) {
        record.UnlockedUniforms().Add(item);
    } else if (type == ProductTypes::Field) {
        record.UnlockedFields().Add(item);
    } else if (type == ProductTypes::Hat) {
        record.UnlockedHats().Add(item);
    }
}

} // namespace

engine::Event<bool>& PremiumShopController::RewardActiveStatusChanged() {
    return Shared().rewardActiveStatusChanged;
}

engine::Event<const VipPackData&>& PremiumShopController::PackBought() {
    return Shared().packBought;
}

void PremiumShopController::Describe(engine::Fields& fields) {
    fields.Required("vipItems", _vipItems);
    fields.Optional("currencySprites", _currencySprites);
    if (!_vipItems.contains(kFallbackGroup)) {
        fields.Fail("vipItems needs a group 1");
    }
}

void PremiumShopController::Initialize() {
    Instance()->SetUp();
    // Raised only after `SetUp` has subscribed to purchases. The offer panels read this flag and
    // leave the payment to the shop once it is set.
    Shared().isInitialized = true;
}

bool PremiumShopController::IsInitialized() {
    return Shared().isInitialized;
}

// With groups 1 and 2 in the catalogue, a setting of 3 gives group 1.
const VipItems& PremiumShopController::GetVipItemGroup() {
    const auto& groups = Instance()->_vipItems;
    const int chosen = GameConfig::Instance().PSEquipmentGroup;
    return *groups.at(groups.contains(chosen) ? chosen : kFallbackGroup);
}

void PremiumShopController::SetUp() {
    PlayerData& record = PlayerData::Instance();
    const DateTime now = DateTime::UtcNow();
    const DateTime refresh = record.DailyAdRewardCountRefreshDate();
    // An empty date means that no refresh was ever planned, so the first one is set a day ahead
    // and the claim count is left alone.
    if (refresh == DateTime()) {
        record.SetDailyAdRewardCountRefreshDate(now.AddDays(1));
    } else if (now > refresh) {
        record.SetRewardAdClaimCount(0);
        // Keeps the time of day of the old refresh and moves it to tomorrow. With a refresh due on
        // the 5th at 14:30 and a start on the 8th at 09:00, the next one is on the 9th at 14:30,
        // however many days were missed.
        record.SetDailyAdRewardCountRefreshDate(now.Date().AddDays(1) + refresh.TimeOfDay());
    }
    // Loaded before the subscription below, because the purchase handler looks up coin packs in
    // this list.
    _products = PremiumPurchaseProductContainer::Parse(GameConfig::Instance().PSProductsMetadata.Value());
    IapController::PurchaseItemSuccessful().Subscribe(this, &PremiumShopController::OnProductPurchased);
    GameController::SessionCompleted().Subscribe(this, [this] {
        while (!_nonSessionOperations.empty()) {
            // Moved out before the pop, which destroys the queue's entry. The loop tests the queue
            // again each time, so work added by an operation still runs in the same pass, in the
            // order it was queued.
            const std::function<void()> operation = std::move(_nonSessionOperations.front());
            _nonSessionOperations.pop_front();
            operation();
        }
    });
}

// The hourly reward

DateTime PremiumShopController::EndDate() {
    return StatKeys::RewardCooldownEndDate.Get();
}

void PremiumShopController::OnStart() {
    // The current state is announced once before listening for changes, so existing listeners
    // start from a known value.
    _isRewardActive = EndDate() - DateTime::UtcNow() <= engine::TimeSpan();
    RewardActiveStatusChanged().Raise(_isRewardActive);
    StatKeys::RewardCooldownEndDate.Changed().Subscribe(this, &PremiumShopController::OnRewardEndDateChanged);
}

void PremiumShopController::OnDestroy() {
    StatKeys::RewardCooldownEndDate.Changed().Unsubscribe(this, &PremiumShopController::OnRewardEndDateChanged);
}

void PremiumShopController::OnRewardEndDateChanged() {
    if (RewardActiveStatusChanged().HasSubscribers()) {
        _isRewardActive = EndDate() < DateTime::UtcNow();
        RewardActiveStatusChanged().Raise(_isRewardActive);
    }
}

void PremiumShopController::OnUpdate() {
    // Without a listener the news would be lost, so it waits for the first one.
    if (!_isRewardActive && EndDate() < DateTime::UtcNow() && RewardActiveStatusChanged().HasSubscribers()) {
        // Set before the event so that following updates do not announce the same reward again.
        _isRewardActive = true;
        RewardActiveStatusChanged().Raise(true);
    }
}

// What the shop shows

std::shared_ptr<PremiumShopPopupParams> PremiumShopController::GetParams() {
    const GameConfig& config = GameConfig::Instance();
    const VipItems& group = GetVipItemGroup();
    const auto owns = [](const char* pack) { return PlayerData::Instance().UnlockedPacks().Contains(pack); };
    const VipPackData& regional = group.GetRegionalItem(PlayerData::Instance().PlayerRegion());
    const VipPackData* pack = &regional;
    std::string offer = Ids::EquipmentOffer1;
    if (config.ChristmasCostumeActive && !owns(Ids::EquipmentPackSanta) &&
        group.GetVipItemById(Ids::EquipmentPackSanta) != nullptr) {
        pack = group.GetVipItemById(Ids::EquipmentPackSanta);
        offer = Ids::EquipmentSantaOffer;
    } else if (config.HalloweenCostumeActive && !owns(Ids::EquipmentPackHalloween) &&
               group.GetVipItemById(Ids::EquipmentPackHalloween) != nullptr) {
        pack = group.GetVipItemById(Ids::EquipmentPackHalloween);
        offer = Ids::EquipmentHalloweenOffer;
    }
    _params = std::make_shared<PremiumShopPopupParams>();
    _params->CoinProducts = GetCoinProducts();
    _params->EquipmentPack = ValidateAndWrapAsOffer(GetEquipmentProductPack(*pack), offer);
    return _params;
}

std::vector<PremiumProduct> PremiumShopController::GetCoinProducts() const {
    std::vector<PremiumProduct> products;
    products.reserve(_products.Products.size());
    for (const PremiumPurchaseProductMetadata& product : _products.Products) {
        products.push_back({.Metadata = product, .ProductSprite = GetCoinProductSprite(product.id)});
    }
    return products;
}

// Finds the first pack that covers the amount, in list order, so it is the smallest such pack only
// if the list ascends. With packs of 1000, 5000 and 20000, a need of 3000 gives 5000, and a need
// of 50000 gives the last pack although it falls short. An empty list gives no value.
std::optional<PremiumProduct> PremiumShopController::GetNextCoinProductForCoinAmount(int coinAmount) const {
    const std::vector<PremiumProduct> products = GetCoinProducts();
    if (products.empty()) {
        return std::nullopt;
    }
    const auto enough = std::ranges::find_if(
        products, [&](const PremiumProduct& product) { return product.Metadata.amount >= coinAmount; });
    return enough != products.end() ? *enough : products.back();
}

// The pointer leads into `_products` and holds until that list is replaced.
const PremiumPurchaseProductMetadata* PremiumShopController::GetProduct(
    const std::function<bool(const PremiumPurchaseProductMetadata&)>& predicate) const {
    const auto found = std::ranges::find_if(_products.Products, predicate);
    return found != _products.Products.end() ? &*found : nullptr;
}

PremiumPurchaseProductPack PremiumShopController::GetEquipmentProductPack(const VipPackData& pack) const {
    return Extensions::ToProductPack(
        pack, [this](std::string_view type, std::string_view id) { return GetProductSprite(type, id); });
}

PremiumPurchaseProductPackMetadata PremiumShopController::GetEquipmentPackMetaData(const VipPackData& pack) {
    return Extensions::ToProductPackMetadata(pack);
}

std::optional<PremiumPurchaseProductPack> PremiumShopController::ValidateAndWrapAsOffer(PremiumPurchaseProductPack pack,
                                                                                        const std::string& offerType) {
    // Has to come before the id is replaced below: the record lists packs by their own id, not by
    // the offer that sells them.
    if (PlayerData::Instance().UnlockedPacks().Contains(pack.id)) {
        return std::nullopt;
    }
    pack.id = offerType;
    const IapController& store = IapController::Instance();
    pack.price = static_cast<float>(store.PriceOf(offerType, GameConfig::Instance().PSOfferPrice));
    if (PremiumProduct* coins = pack.GetProduct(ProductTypes::Coin)) {
        // The same amount that `GrantOffer` pays, so the shop shows what the buyer receives.
        coins->Metadata.amount = GameConfig::Instance().PSOfferCoin;
    }
    return pack;
}

// The id is converted to a number only inside the item branches. Coins are looked up by their type
// name instead, because the coins of an equipment pack have an empty id that `std::stoi` would
// reject.
engine::SpritePtr PremiumShopController::GetProductSprite(std::string_view type, std::string_view id) const {
    const auto itemIcon = [&]<class Item>() -> engine::SpritePtr {
        const Item* item =
            progression::CustomizationController::Instance()->GetCustomizationItem<Item>(std::stoi(std::string(id)));
        return item != nullptr ? item->Icon.Get() : nullptr;
    };
    if (type == ProductTypes::Ball) {
        return itemIcon.template operator()<progression::BallItemData>();
    }
    if (type == ProductTypes::Uniform) {
        return itemIcon.template operator()<progression::UniformItemData>();
    }
    if (type == ProductTypes::Field) {
        return itemIcon.template operator()<progression::GameFieldItemData>();
    }
    if (type == ProductTypes::Hat) {
        return itemIcon.template operator()<progression::HatItemData>();
    }
    if (type == ProductTypes::Coin) {
        return GetCoinProductSprite(ProductTypes::Coin);
    }
    engine::Log::Error("Product Type Error!");
    return nullptr;
}

engine::SpritePtr PremiumShopController::GetCoinProductSprite(std::string_view id) const {
    const auto found = _currencySprites.find(std::string(id));
    return found != _currencySprites.end() ? found->second.Get() : nullptr;
}

// Grants

void PremiumShopController::OnProductPurchased(const LocalProduct& product, bool /*userInitiated*/) {
    const std::string& id = product.IapProduct.Id;
    const VipItems& group = GetVipItemGroup();
    PlayerData& record = PlayerData::Instance();
    for (const VipPackData* pack : group.GetVipItems(record.PlayerRegion())) {
        if (pack->PackId == id) {
            record.UnlockedPacks().Add(id);
            stats::PlayerStats::RequestSave();
            PackBought().Raise(*pack);
            GiveProductPack(GetEquipmentPackMetaData(*pack));
            UsePack(*pack);
            return;
        }
    }
    const auto offer = [&](const char* offerId, const VipPackData* pack) {
        if (id != offerId || pack == nullptr) {
            return false;
        }
        if (!record.UnlockedPacks().Contains(pack->PackId)) {
            GrantOffer(*pack);
        }
        // True even when the pack was owned already and nothing was granted: the id is recognised
        // as an offer, so the search must not go on to the coin packs.
        return true;
    };
    if (offer(Ids::EquipmentSantaOffer, group.GetVipItemById(Ids::EquipmentPackSanta)) ||
        offer(Ids::EquipmentHalloweenOffer, group.GetVipItemById(Ids::EquipmentPackHalloween)) ||
        offer(Ids::EquipmentOffer1, &group.GetRegionalItem(record.PlayerRegion()))) {
        return;
    }
    // Paid once per transaction, whoever started it: the store brings an unconfirmed one again at the next start.
    const PremiumPurchaseProductMetadata* coins =
        GetProduct([&](const PremiumPurchaseProductMetadata& candidate) { return candidate.id == id; });
    // The order matters: an id that matches no coin pack must not be recorded as paid.
    if (coins != nullptr && MarkCredited(product.TransactionId)) {
        GiveProduct(*coins);
    }
}

// Ownership is recorded first, as it is what stops a repeated delivery of the same offer from
// paying again. Listeners of `PackBought` are called before the coins and items are handed out.
void PremiumShopController::GrantOffer(const VipPackData& pack) {
    PlayerData::Instance().UnlockedPacks().Add(pack.PackId);
    stats::PlayerStats::RequestSave();
    PremiumPurchaseProductPackMetadata metadata = GetEquipmentPackMetaData(pack);
    if (PremiumProductMetadata* coins = metadata.GetProduct(ProductTypes::Coin)) {
        // Changes only this copy of the metadata; the catalogue's pack keeps its own coin amount.
        coins->amount = GameConfig::Instance().PSOfferCoin;
    }
    PackBought().Raise(pack);
    GiveProductPack(metadata);
    UsePack(pack);
}

void PremiumShopController::GiveProductPack(const PremiumProductPackMetadata& pack) {
    for (const PremiumProductMetadata& product : pack.products) {
        GiveProduct(product);
    }
}

// Coins are recognised by type alone, since those of an equipment pack carry no id. An item
// without an id is skipped, which also keeps an empty text away from the number conversion in
// `AppendItem`.
void PremiumShopController::GiveProduct(const PremiumProductMetadata& product) {
    if (product.type == ProductTypes::Coin) {
        GameController::Instance()->AddCoin(static_cast<float>(product.amount));
    } else if (!product.id.empty()) {
        AppendItem(product.type, product.id);
    }
}

// During a session the change of look is queued, and the `SessionCompleted` handler from `SetUp`
// applies it. With two packs bought in one session, the later one is applied last.
void PremiumShopController::UsePack(const VipPackData& pack) {
    // Holds a reference and not a copy, so the pack has to outlive the wait in the queue. Pass an
    // entry of the catalogue, as the callers here do, never a local object.
    const auto use = [&pack] { progression::CustomizationController::Instance()->UsePack(pack); };
    if (GameController::Instance()->IsInSession()) {
        _nonSessionOperations.push_back(use);
    } else {
        use();
    }
}

} // namespace quendrix::store
