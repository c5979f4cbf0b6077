#include "store/premium_shop_controller.h"

#include "player/config/game_config.h"

namespace quendrix::store {
namespace {

constexpr int kFallbackGroup = 1;

struct Statics {
    bool isInitialized = false;
};

} // namespace

void PremiumShopController::Describe(engine::Fields& fields) {
    fields.Required("vipItems", _vipItems);
    if (!_vipItems.contains(kFallbackGroup)) {
        fields.Fail("vipItems needs a group 1");
    }
}

void PremiumShopController::Initialize() {
    engine::State<Statics>().isInitialized = true;
}

bool PremiumShopController::IsInitialized() {
    return engine::State<Statics>().isInitialized;
}

const VipItems& PremiumShopController::GetVipItemGroup() {
    const auto& groups = Instance()->_vipItems;
    const int chosen = player::GameConfig::Instance().PSEquipmentGroup;
    return *groups.at(groups.contains(chosen) ? chosen : kFallbackGroup);
}

} // namespace quendrix::store
