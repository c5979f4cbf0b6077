#pragma once

#include <string>

namespace quendrix::player {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct IapProduct {
    std::string Id;
    ProductType Type = ProductType::Consumable;
    /// A validated purchase switches adverts off.
    bool IsNoAds = false;
};

/// The ids of store products and of VIP packs. Only those in `GameConfig::IapProducts` can be bought.
struct IapProductTypes {
    static constexpr const char* RemoveAds = "tarnovix_removeads";
    /// Followed by 1 to 4.
    static constexpr const char* CoinPackBase = "quendrix2_coinpack";
    static constexpr const char* CoinPack1 = "quendrix2_coinpack1";
    static constexpr const char* CoinPack2 = "quendrix2_coinpack2";
    static constexpr const char* CoinPack3 = "quendrix2_coinpack3";
    static constexpr const char* CoinPack4 = "quendrix2_coinpack4";
    static constexpr const char* EquipmentOffer1 = "quendrix2_equipmentoffer1";
    static constexpr const char* EquipmentHalloweenOffer = "quendrix_halloween_offer";
    static constexpr const char* EquipmentSantaOffer = "quendrix_santa_offer";
    static constexpr const char* EquipmentPackUS = "quendrix2_eq_us";
    static constexpr const char* EquipmentPackBR = "quendrix2_eq_br";
    static constexpr const char* EquipmentPackJP = "quendrix2_eq_jp";
    static constexpr const char* EquipmentPackROW = "quendrix2_eq_row";
    static constexpr const char* EquipmentPackSanta = "quendrix_eq_santa";
    static constexpr const char* EquipmentPackHalloween = "quendrix_eq_halloween";
    static constexpr const char* EquipmentPackUSGroup2 = "quendrix_group2_eq_us";
    static constexpr const char* EquipmentPackBRGroup2 = "quendrix_group2_eq_br";
    static constexpr const char* EquipmentPackJPGroup2 = "quendrix_group2_eq_jp";
    static constexpr const char* EquipmentPackROWGroup2 = "quendrix_group2_eq_row";
};

} // namespace quendrix::player
