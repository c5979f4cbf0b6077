/*
 * Holds the catalogue of customization items against the data that refers to it: the built-in
 * unlock lists, the assets behind each item, the country flags and the tier prices. Each test
 * launches a game and reads the items through Items(), so a setting that a test depends on has to
 * be made before its launch. The loops cast each item to its concrete type to reach the assets
 * that only this type has.
 */
#include <set>

#include "engine/render/portrait.h"
#include "foundation/json/json_helper.h"
#include "items_test.h"
#include "match/ball/ball_behaviour.h"
#include "player/config/default_texts.h"
#include "player/names/name_controller.h"
#include "progression/customization/country_flags.h"
#include "progression/customization/item_progress_data_json_helper.h"

namespace quendrix::progression {
namespace {

using Catalogue = ItemsTest;
using foundation::JsonHelper;

TEST_F(Catalogue, HoldsEveryItemOfTheBuiltInUnlockLists) {
    Launch();
    for (const char* list :
         {player::defaults::kProgressItems, player::defaults::kPricedItems, player::defaults::kRewardedItems}) {
        // Matches are added in the order of the list. An entry that matches no item leaves a gap
        // and one that matches two adds both, so either slip shows up in the comparison of the
        // texts below.
        ItemList found;
        for (const player::ItemData& key : JsonHelper::FromJson<player::ItemData>(JsonHelper::FixJson(list))) {
            std::ranges::copy_if(Items().CustomizationItemCollection(key.Type), std::back_inserter(found),
                                 [&](const CustomizationItemData* item) { return key == *item; });
        }
        EXPECT_EQ(ItemProgressDataJsonHelper::ConvertListToJson(found), JsonHelper::FixJson(list));
    }
}

// These load on first use, so nothing else would find a slip before a player does.
TEST_F(Catalogue, EveryItemLoadsAndHasALookOfItsOwn) {
    Launch();
    // One set serves all kinds, so a ball that reuses the template of a hat fails too. Jerseys
    // enter the file of their texture instead of a template name.
    std::set<std::string> looks;
    const auto spawn = [&](const engine::Template& look) -> engine::Object& {
        EXPECT_TRUE(looks.insert(look.Name()).second) << look.Name();
        return look.Instantiate({.active = false});
    };
    for (const Kind kind : {Kind::Hat, Kind::Jersey, Kind::Ball, Kind::Stadium, Kind::Environment}) {
        for (const CustomizationItemData* item : Items().CustomizationItemCollection(kind)) {
            SCOPED_TRACE(item->Name);
            // Stops the test at the first item without an icon, while the checks below let the
            // loop go on. An item that fits none of the casts is checked for its icon only.
            ASSERT_TRUE(item->Icon.Get());
            if (const auto* hat = dynamic_cast<const HatItemData*>(item)) {
                spawn(hat->HatModel());
            } else if (const auto* ball = dynamic_cast<const BallItemData*>(item)) {
                EXPECT_TRUE(spawn(ball->BallObject()).GetComponent<match::BallBehaviour>());
            } else if (const auto* jersey = dynamic_cast<const UniformItemData*>(item)) {
                EXPECT_TRUE(looks.insert(jersey->UniformMaterial.Get()->texture->File()).second);
                if (jersey->IsPremiumItem) {
                    spawn(jersey->SpecialEffects());
                }
            } else if (const auto* stadium = dynamic_cast<const GameFieldItemData*>(item)) {
                EXPECT_TRUE(stadium->SkyboxMaterial.Get());
            }
        }
    }
}

TEST_F(Catalogue, EveryTeamHasAFlagAndAJersey) {
    Launch();
    std::vector<std::string> teams;
    for (const CustomizationItemData* item : Items().CustomizationItemCollection(Kind::Jersey)) {
        if (const auto* jersey = dynamic_cast<const TournamentTeamUniformData*>(item)) {
            teams.push_back(jersey->TeamName);
        }
    }
    const CountryFlags& flags = TournamentCountryFlagsController::Instance()->CountryFlags();
    EXPECT_EQ(std::ssize(teams), player::kNationalityCount);
    // Compares in order, so the flags have to be listed in the same order as the jerseys of the
    // teams.
    EXPECT_EQ(flags.Names(), teams);
    EXPECT_EQ(flags.GetSprite("south korea")->name, "south korea");
    EXPECT_EQ(flags.GetSprite("atlantis")->name, "default_flag");
}

TEST_F(Catalogue, LookupsFallBackToTheFirstItemAndDrawsCannotHang) {
    Launch();
    // Compares addresses: the unknown id gives the very object that is the default.
    EXPECT_EQ(&Hat(999), Items().GetDefaultItem<HatItemData>());
    EXPECT_EQ(Hat(999).Id, 1);
    // Not every type falls back. Asked for as this type, the id gives null, so such a caller has
    // to check the result before using it.
    EXPECT_EQ(Items().GetCustomizationItem<TournamentTeamUniformData>(100), nullptr);
    // The index is a place in a list and not an id: the jersey with id 4 stands at 1. An item
    // without a place gives -1.
    EXPECT_EQ(Items().GetCustomizationItemIndex(Jersey(4)), 1);
    EXPECT_EQ(Items().GetCustomizationItemIndex(*Items().GetDefaultItem<BodyItemData>()), -1);
    EXPECT_EQ(Items().GetRandomCustomizationItem<HatItemData>([](auto& hat) { return hat.Id == 13; }), &Hat(13));
    // A filter that refuses every hat has to end in null. A draw repeated until something passes
    // would never return.
    EXPECT_EQ(Items().GetRandomCustomizationItem<HatItemData>([](auto&) { return false; }), nullptr);
}

TEST_F(Catalogue, TierPricesAreTheServersUnlessTheyAreUnreadable) {
    const std::vector<int> builtIn{1000, 3000, 75000};
    // The three prices asked for follow the first number, so "1,20,30,40" gives 20, 30 and 40. One
    // bad entry drops the whole list: the 10 in "0,10,lots" is not used, and "5" has no price at
    // all.
    for (const auto& [text, expected] : std::map<std::string, std::vector<int>>{
             {"1,20,30,40", {20, 30, 40}}, {"0,10,lots", builtIn}, {"5", builtIn}}) {
        Setting("tierPrices", text);
        Launch();
        EXPECT_EQ((std::vector{Items().GetItemTierPrice(ItemTier::Tier0), Items().GetItemTierPrice(ItemTier::Tier2),
                               Items().GetItemTierPrice(ItemTier::Tier7)}),
                  expected)
            << text;
        Quit();
    }
}

} // namespace
} // namespace quendrix::progression
