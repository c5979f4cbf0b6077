/*
 * Reads the remote list of coin packs and finds products by type inside a pack. A list is accepted
 * or replaced by the built-in one as a whole, and then ids and types are set from the position in
 * it.
 */
#include "store/premium_products.h"

#include <algorithm>

#include "engine/json/try_parse.h"
#include "player/config/default_texts.h"
#include "player/config/iap_products.h"

namespace quendrix::store {
namespace {

// Returns a pointer into the vector so that callers can change the product in place, such as its
// coin amount; it is valid until the vector changes. `typeOf` is needed because the two product
// structs keep their type in different places.
template <class Product>
Product* FirstOfType(std::vector<Product>& products, std::string_view type, auto typeOf) {
    const auto found = std::ranges::find_if(products, [&](const Product& product) { return typeOf(product) == type; });
    return found != products.end() ? &*found : nullptr;
}

} // namespace

void PremiumPurchaseProductMetadata::DescribeJson(engine::JsonMembers& members) {
    members.Add("id", id);
    members.Add("type", type);
    members.Add("amount", amount);
    members.Add("price", price);
}

void PremiumPurchaseProductContainer::DescribeJson(engine::JsonMembers& members) {
    members.Add("Products", Products);
}

PremiumPurchaseProductContainer PremiumPurchaseProductContainer::Parse(std::string_view json) {
    std::optional<PremiumPurchaseProductContainer> parsed =
        engine::TryFromFlatJson<PremiumPurchaseProductContainer>(json);
    // A shop without packs, or with packs that grant nothing, would be broken; the built-in list is not.
    if (!parsed || parsed->Products.empty() ||
        std::ranges::any_of(parsed->Products, [](const auto& product) { return product.amount <= 0; })) {
        // This text has to parse, since the result is used below without another check.
        parsed = engine::TryFromFlatJson<PremiumPurchaseProductContainer>(player::defaults::kPremiumProducts);
    }
    for (std::size_t index = 0; index < parsed->Products.size(); ++index) {
        // Overwrites any id in the text. Three packs get the suffixes 1, 2 and 3, so inserting one
        // in the middle shifts the store id of each later pack.
        parsed->Products[index].id = player::IapProductTypes::CoinPackBase + std::to_string(index + 1);
        parsed->Products[index].type = ProductTypes::Coin;
    }
    return std::move(*parsed);
}

PremiumProductMetadata* PremiumProductPackMetadata::GetProduct(std::string_view type) {
    return FirstOfType(products, type, [](const PremiumProductMetadata& product) { return product.type; });
}

PremiumProduct* PremiumPurchaseProductPack::GetProduct(std::string_view type) {
    return FirstOfType(Products, type, [](const PremiumProduct& product) { return product.Metadata.type; });
}

} // namespace quendrix::store
