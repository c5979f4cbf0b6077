/*
 * Takes upgrades from the offer through the payment to the changed stats, under the old rules and
 * under those that newUpgradeSystemEnabled turns on. LaunchWith() writes levels and coins into the
 * record before the game starts, then listens for announced upgrades. The tests fetch offers from
 * UpgradeController, pass them to Take() and compare levels, coins and announcements. Others call
 * the price and stat formulas directly and check them with numbers.
 */
#include <limits>

#include "characters/character_stats.h"
#include "coinrush/character_stats.h"
#include "match/game_controller.h"
#include "player/config/game_config.h"
#include "progression/upgrades/new_upgrade_system_migration.h"
#include "progression/upgrades/upgrade_calculations.h"
#include "progression/upgrades/upgrade_controller.h"
#include "support/game/game_test.h"

namespace quendrix::progression {
namespace {

using player::GameUpgrades;
using testing::ElementsAre;
using testing::FloatNear;

class Upgrades : public support::GameTest {
protected:
    void LaunchWith(const GameUpgrades& levels, float coins = 0) {
        Launch([&](PlayerData& record) {
            // The lowest player level at which upgrades count: at 4, the levels written below
            // would read as zero.
            record.SetLevel(5);
            record.SetCurrencyAmount(coins);
            record.SetSpeedUpgradeLevel(levels.SpeedLevel);
            record.SetShootingPowerUpgradeLevel(levels.ShootingPowerLevel);
            record.SetAgilityUpgradeLevel(levels.AgilityLevel);
            record.SetStrengthUpgradeLevel(levels.StrengthLevel);
            record.SetIncomeUpgradeLevel(levels.IncomeLevel);
        });
        UpgradeController::OnUpgraded().Subscribe(this, [this](const UpgradeData& before, const UpgradeData& after) {
            announced.push_back(before.UpgradeId + std::to_string(before.Level) + ">" + std::to_string(after.Level));
        });
    }

    /// Gives whether it went through, and replaces the offer as a screen would.
    static bool Take(UpgradeData& offer) {
        // Stays empty until the callback runs, and value() throws on an empty optional. The
        // upgrade therefore has to answer before UpgradeMethod returns.
        std::optional<bool> result;
        offer.UpgradeMethod(offer, [&](const UpgradeData& next, bool succeeded) {
            offer = next;
            result = succeeded;
        });
        return result.value();
    }

    static GameUpgrades Levels() { return UpgradeController::GetPlayerUpgrades(); }

    std::vector<std::string> announced;
};

class NewUpgrades : public Upgrades {
protected:
    // The constructor runs before the body of the test, so the switch is in place at the first
    // launch.
    NewUpgrades() { Setting("newUpgradeSystemEnabled", true); }
};

TEST_F(Upgrades, CountOnlyFromTheRequiredLevel) {
    LaunchWith({1, 2, 3, 4, 5});
    EXPECT_EQ(Levels(), (GameUpgrades{1, 2, 3, 4, 5}));
    // Takes effect at once, without a restart.
    Record().SetLevel(4);
    EXPECT_EQ(Levels(), GameUpgrades());
}

TEST_F(Upgrades, ArePricedFromTheListAndTheirOwnFactor) {
    Setting("upgradesMetaData",
            R"({"speed":{"priceFactor":1},"shootingPower":{"priceFactor":2},)"
            R"("agility":{"priceFactor":1},"strength":{"priceFactor":1},"income":{"priceFactor":1}})");
    Launch();
    std::vector<std::pair<std::string, float>> prices;
    // Level 1 costs 3000, and the factor 2 of shooting power makes it 6000. Levels outside the
    // list cost what its nearest end does: 40 is priced like 9, and -3 like 0.
    for (const UpgradeData& offer : UpgradeController::Enumerate({0, 1, 9, 40, -3})) {
        prices.emplace_back(offer.UpgradeId, offer.Price);
        EXPECT_EQ(offer.MaxLevel, 10);
    }
    using testing::Pair;
    EXPECT_THAT(prices, ElementsAre(Pair("Speed", 1000), Pair("ShootingPower", 6000), Pair("Agility", 300000),
                                    Pair("Strength", 300000), Pair("Income", 1000)));
    // The profile leaves out income, so strength comes last.
    EXPECT_EQ(UpgradeController::EnumerateForProfile({}).back().UpgradeId, "Strength");
}

TEST_F(Upgrades, UnreadableTuningGivesWayToTheBuiltInOne) {
    Setting("upgradesMetaData", "{oops");
    // Valid JSON but not a list, unlike the broken text above. Both have to give way without
    // stopping the launch.
    Setting("upgradeBasePriceList", R"("cheap")");
    Launch();
    EXPECT_EQ(UpgradeController::MaxUpgradeLevel(), 10);
    EXPECT_EQ(UpgradeController::MetaData().income.effect, 0.2F);
}

TEST_F(Upgrades, APaidStepTakesItsPriceAndAFreeOneNothing) {
    LaunchWith({}, 1000);
    // Paying for an upgrade must not raise this event, and neither may a free step.
    match::GameController::Instance()->CoinRemoved().Subscribe(this, [] { ADD_FAILURE(); });
    UpgradeData offer = UpgradeController::Enumerate(Levels())[2];
    EXPECT_TRUE(Take(offer));
    // The first step used up all 1000 coins. The offer now stands for the second step, at 3000,
    // which is refused and changes nothing.
    EXPECT_EQ(offer.Price, 3000);
    EXPECT_FALSE(Take(offer));

    offer = UpgradeController::EnumerateFree(Levels())[3];
    // Take() replaces the offer, so the second call goes on from the level that the first one
    // reached.
    EXPECT_TRUE(Take(offer) && Take(offer));
    EXPECT_EQ(Levels(), (GameUpgrades{.AgilityLevel = 1, .StrengthLevel = 2}));
    EXPECT_EQ(Record().CurrencyAmount(), 0);
    // Only the paid step is announced; the two free ones pass in silence.
    EXPECT_THAT(announced, ElementsAre("Agility0>1"));
}

TEST_F(Upgrades, ChangeTheStatsTogetherWithTheSetsBonuses) {
    Launch();
    const SetBonuses bonuses{
        .AgilityBonus = 0.1F, .StrengthBonus = 0.2F, .ShootingPowerBonus = 0.1F, .SpeedBonus = 0.02F};
    const characters::CharacterStats base{.BaseSpeed = 10,
                                          .BoostSpeed = 20,
                                          .FurySpeed = 30,
                                          .ManeuverAbility = 1,
                                          .Acceleration = 10,
                                          .ChargeDuration = 1,
                                          .ShootingPower = 100,
                                          .ShootingElevation = 10,
                                          .TacklePriority = 7,
                                          .SetBonuses = bonuses};
    // The factor 0.8 scales the levels but not the bonus. For speed, 4 levels of 0.025 times 0.8
    // plus 0.02 give 0.1, so 10 becomes 11. The tackle priority does not build on its base value:
    // the 7 is replaced by 0.6.
    const characters::CharacterStats stats = Upgraded(base, {4, 5, 5, 10}, 0.8F);
    const std::vector<float> values{stats.BaseSpeed,      stats.BoostSpeed,        stats.FurySpeed,
                                    stats.ShootingPower,  stats.ShootingElevation, stats.TacklePriority,
                                    stats.ChargeDuration, stats.ManeuverAbility,   stats.Acceleration};
    // Values are matched by place, so both lists have to keep the same order.
    EXPECT_THAT(values, testing::Pointwise(FloatNear(1e-4F),
                                           std::vector{11.F, 22.F, 33.F, 124.F, 14.2F, 0.6F, 0.7F, 1.2F, 12.F}));
    // So many levels would push the duration below zero; it stops at 0.01.
    EXPECT_FLOAT_EQ(Upgraded(base, {.AgilityLevel = 500}, 1).ChargeDuration, 0.01F);
    // Without a set bonus, 3 levels of 0.2 add 60 to 100.
    EXPECT_FLOAT_EQ(UpgradeCalculations::ApplyIncomeUpgrade(100, 3), 160);

    coinrush::CharacterStats rush{.Manevuerability = 1,
                                  .Acceleration = 10,
                                  .ChargeDuration = 1,
                                  .RunningSpeedThresholds = {10, 20},
                                  .SetBonuses = bonuses};
    // Changes the stats in place. With the factor 1, 4 levels of 0.025 plus the bonus 0.02 raise
    // the threshold 20 by 12 percent to 22.4.
    UpgradeCalculations::ApplySpeedUpgrade(rush, 4, 1);
    UpgradeCalculations::ApplyAgilityUpgrade(rush, 4, 1);
    EXPECT_THAT(
        (std::vector{rush.RunningSpeedThresholds[1], rush.Manevuerability, rush.Acceleration, rush.ChargeDuration}),
        testing::Pointwise(FloatNear(1e-4F), std::vector{22.4F, 1.3F, 13.F, 0.7F}));
}

TEST_F(NewUpgrades, ArePricedOnACurveThatEndsAtTheLastLevel) {
    Launch();
    const auto price = [](int level) { return UpgradeCalculations::CalculateUpgradePrice(level, 7); };
    // A negative level costs the same as level 0.
    EXPECT_THAT((std::vector{price(-2), price(0), price(1), price(4), price(9)}), ElementsAre(75, 75, 168, 412, 728));
    EXPECT_LT(price(98), price(99));
    constexpr int kHuge = std::numeric_limits<int>::max();
    // Levels as high as an int can hold must still be priced like level 99, without overflowing on
    // the way.
    EXPECT_EQ(UpgradeController::EnumerateNewUpgradesForProfile({kHuge, 0, kHuge}, false)[0].Price, price(99));
}

TEST_F(NewUpgrades, AFullTrackIsWorthMoreThanTenOldLevels) {
    Launch();
    // A full track is worth 13 old levels. Speed gets there at level 50 and income at 100, so 13
    // times 0.025 gives 1.325 here, and 13 times 0.2 gives 3.6 below.
    EXPECT_FLOAT_EQ(UpgradeCalculations::CalculateSpeedMultiplier(50, 1, 0), 1 + 1.3F * 10 * 0.025F);
    EXPECT_FLOAT_EQ(UpgradeCalculations::ApplyIncomeUpgrade(1, 100), 1 + 1.3F * 10 * 0.2F);
}

TEST_F(NewUpgrades, ATrackAlternatesItsUpgradesAndEveryFifthStepIsRewarded) {
    LaunchWith({}, 10000);
    // The second track, which is shared by shooting power and strength.
    UpgradeData offer = UpgradeController::EnumerateNewUpgrades(Levels(), false)[1];
    // Asks for a rewarded offer although there are coins enough. The answer is an offer of its
    // own: the loop still starts with a priced one.
    EXPECT_EQ(offer.NewUpgradeRequestHandler(true).UpgradePaymentType, UpgradePaymentType::Rewarded);
    float spent = 0;
    for (int level = 0; level < 7; ++level) {
        // Steps count from 0, so 4 is the fifth. It costs no coins and is left out of the sum.
        EXPECT_EQ(offer.UpgradePaymentType, level == 4 ? UpgradePaymentType::Rewarded : UpgradePaymentType::Priced);
        spent += level == 4 ? 0 : offer.Price;
        ASSERT_TRUE(Take(offer));
    }
    // Seven steps taken in turn, beginning with shooting power, make 4 and 3.
    EXPECT_EQ(Levels(), (GameUpgrades{.ShootingPowerLevel = 4, .StrengthLevel = 3}));
    EXPECT_EQ(Record().CurrencyAmount(), 10000 - spent);
    // The rewarded step is not announced, which leaves six of seven.
    EXPECT_EQ(announced.size(), 6U);

    // One coin short: the step is refused, and the offer can then be had as a rewarded one.
    Record().SetCurrencyAmount(offer.Price - 1);
    EXPECT_FALSE(Take(offer));
    EXPECT_EQ(offer.NewUpgradeRequestHandler(false).UpgradePaymentType, UpgradePaymentType::Rewarded);
}

TEST_F(NewUpgrades, LevelsAreConvertedOnceForEachChangeOfTheSwitch) {
    LaunchWith({3, 2, 0, 1, 4});
    // Each old level becomes 5 new ones, but 10 for income: 3 gives 15, and 4 gives 40.
    EXPECT_EQ(Levels(), (GameUpgrades{15, 10, 0, 5, 40}));
    Restart();
    // Converting again at the restart would turn 15 into 75.
    EXPECT_EQ(Levels(), (GameUpgrades{15, 10, 0, 5, 40}));
    Quit();
    Setting("newUpgradeSystemEnabled", false);
    LaunchWith({17, 9, 4, 0, 25});
    // The way back divides by the same numbers and drops the rest: 17 gives 3, 9 gives 1, 4 gives
    // 0, and an income of 25 gives 2.
    EXPECT_EQ(Levels(), (GameUpgrades{3, 1, 0, 0, 2}));
}

TEST_F(NewUpgrades, ASwitchThatArrivesLateConvertsTheLevelsAtOnce) {
    // The setting cannot arrive while the server is down, so the game starts under the old rules
    // with the levels as they are.
    Server().SetDown(true);
    LaunchWith({3, 2, 0, 1, 4});
    EXPECT_EQ(Levels(), (GameUpgrades{3, 2, 0, 1, 4}));
    Server().SetDown(false);
    WaitFor(
        "the settings", [] { return player::GameConfig::Instance().NewUpgradeSystemEnabled.Value(); }, 120);
    // Converted in the running game, with no restart in between.
    EXPECT_EQ(Levels(), (GameUpgrades{15, 10, 0, 5, 40}));
}

TEST(Upgradable, FollowsItsControllerFromTheOriginalStats) {
    struct Source : IUpgradeController<int> {
        engine::Event<const int&>& Upgraded() override { return upgraded; }
        engine::Event<const int&> upgraded;
    } source;
    // Holds a pointer to the source, which is declared first and so outlives it.
    const Upgradable<int, int> stats(10, 2, std::multiplies(), &source);
    EXPECT_EQ(stats.GetStats(), 20);
    source.upgraded.Raise(3);
    // Computed from the original 10 and not from the 20 before; otherwise it would be 60.
    EXPECT_EQ(stats.GetStats(), 30);
    // With nothing to apply and no controller to follow, the stats stay as given.
    EXPECT_EQ(UpgradeController::CreateUpgradableStats(10, {}, {}).GetStats(), 10);
}

} // namespace
} // namespace quendrix::progression
