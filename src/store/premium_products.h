#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace quendrix::engine {
class JsonMembers;
}

namespace quendrix::store {

struct ProductTypes {
    static constexpr const char* Ball = "Ball";
    static constexpr const char* Coin = "Coin";
    static constexpr const char* Field = "Field";
    static constexpr const char* Hat = "Hat";
    static constexpr const char* Uniform = "Uniform";
};

/// A coin pack, or one part of an equipment pack.
struct PremiumProductMetadata {
    /// A coin pack's store id, or an item's id in decimal. Empty for the coins of an equipment pack.
    std::string id;
    /// One of `ProductTypes`.
    std::string type;
    /// The coins; 1 for an item.
    int amount = 0;
};

struct PremiumPurchaseProductMetadata : PremiumProductMetadata {
    void DescribeJson(engine::JsonMembers& members);

    /// Shown when the store names none; 0 for a product that is not sold by itself.
    float price = 0;
};

/// The remote list of coin packs.
struct PremiumPurchaseProductContainer {
    /// The built-in packs when the text lists none. Each gets its store id from its place in the list.
    static PremiumPurchaseProductContainer Parse(std::string_view json);

    void DescribeJson(engine::JsonMembers& members);

    std::vector<PremiumPurchaseProductMetadata> Products;
};

/// A product as screens show it.
struct PremiumProduct {
    PremiumPurchaseProductMetadata Metadata;
    engine::SpritePtr ProductSprite;
};

struct PremiumProductPackMetadata {
    /// The first of that type, or null.
    PremiumProductMetadata* GetProduct(std::string_view type);

    std::vector<PremiumProductMetadata> products;
};

struct PremiumPurchaseProductPackMetadata : PremiumProductPackMetadata {
    std::string id;
    float price = 0;
};

/// An equipment pack as screens show it.
struct PremiumPurchaseProductPack {
    /// The first of that type, or null.
    PremiumProduct* GetProduct(std::string_view type);

    std::vector<PremiumProduct> Products;
    engine::SpritePtr thumbnailImage;
    /// The pack's own id, or the store id of the offer that sells it.
    std::string id;
    float price = 0;
};

using SpriteGetterDelegate = std::function<engine::SpritePtr(std::string_view type, std::string_view id)>;

} // namespace quendrix::store
