#include "player/config/game_config.h"

#include "gm_client/zan_gm.h"

namespace quendrix::player {

GameConfig::GameConfig() = default;
GameConfig::~GameConfig() = default;

std::string GameConfig::KivReportingServerUrl() {
    return gm_client::ZanGm::ZanGmBaseUrl();
}

engine::TimeSpan GameConfig::PremiumRewardedCooldown() {
    if (_premiumRewardedCooldownTimeSpan == engine::TimeSpan()) {
        _premiumRewardedCooldownTimeSpan = engine::TimeSpan::FromMinutes(_premiumRewardedCooldown);
    }
    return _premiumRewardedCooldownTimeSpan;
}

float GameConfig::EarnedCoinMultiplier() const {
    return NewUpgradeSystemEnabled ? NewUpgradeSystemEarnedCoinMultiplier : UpgradeCoinRankMultiplier;
}

void GameConfig::LateInitializeDisableLootBox() {
    _lootboxesEnabledNow = false;
    _lootboxesDisabled.Raise();
}

engine::OrderedMap<std::string, IapProduct> GameConfig::MakeProductTable() {
    using Ids = IapProductTypes;
    engine::OrderedMap<std::string, IapProduct> products;
    for (const char* id : {Ids::CoinPack1, Ids::CoinPack2, Ids::CoinPack3, Ids::CoinPack4}) {
        products.Set(id, {.Id = id, .Type = ProductType::Consumable, .IsNoAds = true});
    }
    for (const char* id :
         {Ids::EquipmentOffer1, Ids::EquipmentPackBR, Ids::EquipmentPackJP, Ids::EquipmentPackUS, Ids::EquipmentPackROW,
          Ids::RemoveAds, Ids::EquipmentSantaOffer, Ids::EquipmentHalloweenOffer}) {
        products.Set(id, {.Id = id, .Type = ProductType::NonConsumable, .IsNoAds = true});
    }
    return products;
}

} // namespace quendrix::player
