/*
 * Checks the shop's premium packs and the helpers that display them. The fixture tests set remote
 * settings, launch the game and query the running shop; the pack-editing test builds a pack by
 * hand and needs no game. Settings apply to the next launch, so they have to be made before it.
 */
#include "engine/text/localization.h"
#include "player/config/iap_products.h"
#include "store/extensions.h"
#include "store/premium_shop_controller.h"
#include "support/game/game_test.h"

namespace quendrix::store {
namespace {

using VipPacks = support::GameTest;
using Ids = player::IapProductTypes;
using Bonus = Extensions::Bonus;
using testing::ElementsAre;

TEST_F(VipPacks, AreFoundByRegionAndIdEvenInAnUnknownGroup) {
    Setting("psEquipmentGroup", 7);
    Launch();
    const VipItems& packs = PremiumShopController::GetVipItemGroup();
    EXPECT_EQ(packs.GetRegionalItem("BR").PackId, Ids::EquipmentPackBR);
    // None of these codes has its own pack, so the lookup returns the rest-of-world one instead of
    // failing.
    for (const char* region : {"", " ", "FI"}) {
        EXPECT_EQ(packs.GetRegionalItem(region).PackId, Ids::EquipmentPackROW);
    }
    std::vector<std::string> order;
    for (const VipPackData* pack : packs.GetVipItems("JP")) {
        order.push_back(pack->PackId);
        EXPECT_EQ(packs.GetVipItemById(pack->PackId), pack);
        EXPECT_EQ(pack->Customizations.size(), 3U);
        EXPECT_GT(Extensions::GetBonus(pack->SetBonuses).value, 0);
        EXPECT_TRUE(pack->Thumbnail.Get());
    }
    // The two seasonal packs lead, then the player's own region (JP here), then the others, with
    // the rest-of-world pack last.
    EXPECT_THAT(order, ElementsAre(Ids::EquipmentPackSanta, Ids::EquipmentPackHalloween, Ids::EquipmentPackJP,
                                   Ids::EquipmentPackUS, Ids::EquipmentPackBR, Ids::EquipmentPackROW));
    EXPECT_EQ(packs.GetVipItemById(""), nullptr);
}

TEST(VipPackEditing, MarksAndReleasesItsItems) {
    progression::HatItemData hat;
    progression::BallItemData ball;
    VipPackData pack(VipPackMetaData{.PackId = "pack"});
    pack.Customizations = {&hat, &ball};
    pack.AssignItemToSet();
    // With two items, -1 and 2 are out of range and must change nothing; 0 then removes the hat.
    for (const int index : {-1, 2, 0}) {
        pack.RemoveElementAtIndex(index);
    }
    EXPECT_THAT(pack.Customizations, ElementsAre(&ball));
    EXPECT_TRUE(ball.IsPremiumItem && ball.SetPieceOf == "pack");
    EXPECT_TRUE(!hat.IsPremiumItem && hat.SetPieceOf.empty());
}

TEST_F(VipPacks, ABonusIsNamedAsTheUpgradeSystemNamesIt) {
    const progression::SetBonuses mixed{.AgilityBonus = 0.1F, .StrengthBonus = 0.2F, .ShootingPowerBonus = 0.3F};
    for (const bool isNew : {false, true}) {
        Setting("newUpgradeSystemEnabled", isNew);
        Launch();
        // For the same bonuses the new system reports the shooting power value, 0.3, under the
        // name StrengthBonus, while the old one reports agility, 0.1.
        EXPECT_EQ(Extensions::GetBonus(mixed), (isNew ? Bonus{"StrengthBonus", 0.3F} : Bonus{"AgilityBonus", 0.1F}));
        EXPECT_EQ(Extensions::GetBonus({.IncomeBonus = 0.05F}), (Bonus{"IncomeBonus", 0.05F}));
        EXPECT_EQ(Extensions::GetBonus({}), (Bonus{"Error", 0}));
        // Ends this game before the next pass constructs another one with the changed setting.
        Quit();
    }
}

TEST_F(VipPacks, SizeTagsAreLeftOutOfRightToLeftText) {
    Launch();
    EXPECT_EQ(Extensions::FontSize("3", 25), "<size=25>3</size>");
    engine::Localization::SetLanguageCode("ar");
    EXPECT_EQ(Extensions::FontSize("3", 25), "3");
}

} // namespace
} // namespace quendrix::store
