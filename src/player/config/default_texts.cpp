/*
 * Holds default settings as JSON text, one constant for each table. Long texts are split into
 * adjacent raw strings, which the language joins without adding anything, so the comma that ends a
 * piece is part of the data and must stay. A mistake inside the quotes still compiles and shows up
 * when the text is parsed. The item tables share the fields Tier, Id and Type, and the four stat
 * blocks share one set of keys.
 */
#include "player/config/default_texts.h"

namespace quendrix::player::defaults {

// The amount per unit of price grows with the price, from about 25,250 in the first product to
// about 50,000 in the last.
const char* const kPremiumProducts = R"({"Products":[{"price":0.99,"amount":25000},{"price":2.99,"amount":100000},)"
                                     R"({"price":11.99,"amount":500000},{"price":49.99,"amount":2500000}]})";

const char* const kUpgradesMetaData =
    R"({"speed":{"effect":0.025,"priceFactor":1},"shootingPower":{"effect":0.035,"priceFactor":1},)"
    R"("agility":{"effect":0.05,"priceFactor":1},"strength":{"effect":0.05,"priceFactor":1},)"
    R"("income":{"effect":0.2,"priceFactor":1}})";

// An Id identifies an item only together with its Type: Id 27 occurs here under all three types.
// The types run 1, 0, 2 over the first 27 entries and alternate between 1 and 0 over the last six.
const char* const kProgressItems =
    R"([{"Tier":4,"Id":24,"Type":1},{"Tier":4,"Id":13,"Type":0},{"Tier":4,"Id":27,"Type":2},)"
    R"({"Tier":4,"Id":30,"Type":1},{"Tier":3,"Id":35,"Type":0},{"Tier":3,"Id":20,"Type":2},)"
    R"({"Tier":4,"Id":21,"Type":1},{"Tier":3,"Id":27,"Type":0},{"Tier":4,"Id":5,"Type":2},)"
    R"({"Tier":4,"Id":27,"Type":1},{"Tier":4,"Id":24,"Type":0},{"Tier":5,"Id":18,"Type":2},)"
    R"({"Tier":4,"Id":28,"Type":1},{"Tier":4,"Id":12,"Type":0},{"Tier":4,"Id":11,"Type":2},)"
    R"({"Tier":5,"Id":36,"Type":1},{"Tier":4,"Id":41,"Type":0},{"Tier":5,"Id":26,"Type":2},)"
    R"({"Tier":5,"Id":37,"Type":1},{"Tier":4,"Id":6,"Type":0},{"Tier":3,"Id":8,"Type":2},)"
    R"({"Tier":5,"Id":41,"Type":1},{"Tier":4,"Id":7,"Type":0},{"Tier":4,"Id":25,"Type":2},)"
    R"({"Tier":5,"Id":40,"Type":1},{"Tier":4,"Id":32,"Type":0},{"Tier":5,"Id":12,"Type":2},)"
    R"({"Tier":5,"Id":38,"Type":1},{"Tier":5,"Id":38,"Type":0},{"Tier":5,"Id":39,"Type":1},)"
    R"({"Tier":5,"Id":14,"Type":0},{"Tier":5,"Id":26,"Type":1},{"Tier":5,"Id":15,"Type":0}])";

// Grouped by Type in the order 0, 2, 1. No pair of Type and Id here occurs in the progress or
// rewarded items, and a new entry should keep the three tables disjoint.
const char* const kPricedItems =
    R"([{"Tier":1,"Id":34,"Type":0},{"Tier":1,"Id":30,"Type":0},{"Tier":1,"Id":3,"Type":0},)"
    R"({"Tier":1,"Id":5,"Type":0},{"Tier":1,"Id":21,"Type":0},{"Tier":1,"Id":45,"Type":0},)"
    R"({"Tier":1,"Id":36,"Type":0},{"Tier":1,"Id":42,"Type":0},{"Tier":1,"Id":23,"Type":0},)"
    R"({"Tier":1,"Id":4,"Type":0},{"Tier":1,"Id":19,"Type":0},{"Tier":2,"Id":33,"Type":0},)"
    R"({"Tier":2,"Id":40,"Type":0},{"Tier":2,"Id":31,"Type":0},{"Tier":2,"Id":29,"Type":0},)"
    R"({"Tier":2,"Id":44,"Type":0},{"Tier":1,"Id":1,"Type":2},{"Tier":1,"Id":2,"Type":2},)"
    R"({"Tier":1,"Id":10,"Type":2},{"Tier":1,"Id":14,"Type":2},{"Tier":2,"Id":29,"Type":2},)"
    R"({"Tier":2,"Id":16,"Type":2},{"Tier":2,"Id":15,"Type":2},{"Tier":2,"Id":17,"Type":2},)"
    R"({"Tier":2,"Id":21,"Type":2},{"Tier":2,"Id":19,"Type":2},{"Tier":0,"Id":4,"Type":1},)"
    R"({"Tier":0,"Id":5,"Type":1},{"Tier":1,"Id":6,"Type":1},{"Tier":1,"Id":7,"Type":1},)"
    R"({"Tier":0,"Id":8,"Type":1},{"Tier":1,"Id":9,"Type":1},{"Tier":2,"Id":10,"Type":1},)"
    R"({"Tier":2,"Id":11,"Type":1},{"Tier":2,"Id":12,"Type":1},{"Tier":2,"Id":13,"Type":1},)"
    R"({"Tier":2,"Id":22,"Type":1}])";

// Grouped like the priced items, but with tiers 2 to 4 instead of 0 to 2. Tier 4 occurs under Type
// 1 alone.
const char* const kRewardedItems =
    R"([{"Tier":2,"Id":8,"Type":0},{"Tier":2,"Id":26,"Type":0},{"Tier":2,"Id":16,"Type":0},)"
    R"({"Tier":3,"Id":9,"Type":0},{"Tier":3,"Id":17,"Type":0},{"Tier":3,"Id":22,"Type":0},)"
    R"({"Tier":3,"Id":43,"Type":0},{"Tier":3,"Id":39,"Type":0},{"Tier":3,"Id":11,"Type":0},)"
    R"({"Tier":3,"Id":10,"Type":0},{"Tier":3,"Id":37,"Type":0},{"Tier":3,"Id":20,"Type":0},)"
    R"({"Tier":3,"Id":18,"Type":0},{"Tier":3,"Id":28,"Type":0},{"Tier":3,"Id":25,"Type":0},)"
    R"({"Tier":2,"Id":22,"Type":2},{"Tier":3,"Id":6,"Type":2},{"Tier":3,"Id":24,"Type":2},)"
    R"({"Tier":3,"Id":9,"Type":2},{"Tier":3,"Id":4,"Type":2},{"Tier":3,"Id":23,"Type":2},)"
    R"({"Tier":3,"Id":7,"Type":2},{"Tier":3,"Id":28,"Type":2},{"Tier":3,"Id":3,"Type":2},)"
    R"({"Tier":2,"Id":14,"Type":1},{"Tier":3,"Id":15,"Type":1},{"Tier":3,"Id":16,"Type":1},)"
    R"({"Tier":3,"Id":17,"Type":1},{"Tier":3,"Id":18,"Type":1},{"Tier":3,"Id":42,"Type":1},)"
    R"({"Tier":3,"Id":34,"Type":1},{"Tier":3,"Id":19,"Type":1},{"Tier":3,"Id":23,"Type":1},)"
    R"({"Tier":3,"Id":33,"Type":1},{"Tier":4,"Id":31,"Type":1},{"Tier":4,"Id":25,"Type":1},)"
    R"({"Tier":4,"Id":29,"Type":1},{"Tier":4,"Id":20,"Type":1},{"Tier":4,"Id":35,"Type":1}])";

// The chasing abilities and the sliding probability are 0 here, while all the bot blocks give them
// positive values.
const char* const kBoidsPlayerStats =
    R"({"BaseSpeed":8,"BoostSpeed":11,"FurySpeed":15,"ManeuverAbility":4.5,"Acceleration":20,)"
    R"("ChargeDuration":0.8,"MaxRotationSpeed":20,"ShootingPower":95,"ShootingElevation":10,"SnappingAngle":90,)"
    R"("SlidingPower":12,"ChasingAbility":0,"PassChasingAbility":0,"SlidingProbability":0})";

// Against the player's block, base and boost speed are a little lower and fury speed is equal, but
// MaxRotationSpeed is 4 instead of 20.
const char* const kBoidsBaseBotStats =
    R"({"BaseSpeed":7.5,"BoostSpeed":10,"FurySpeed":15,"ManeuverAbility":2,"Acceleration":18,)"
    R"("ChargeDuration":1.1,"MaxRotationSpeed":4,"ShootingPower":80,"ShootingElevation":5,"SnappingAngle":70,)"
    R"("SlidingPower":14,"ChasingAbility":8,"PassChasingAbility":8,"SlidingProbability":80})";

// Differs from the base bot in five values: the three speeds are lower, ChargeDuration is longer
// and MaxRotationSpeed is 35 instead of 4.
const char* const kBoidsFriendlyBotStats =
    R"({"BaseSpeed":6,"BoostSpeed":7.5,"FurySpeed":9,"ManeuverAbility":2,"Acceleration":18,)"
    R"("ChargeDuration":1.5,"MaxRotationSpeed":35,"ShootingPower":80,"ShootingElevation":5,"SnappingAngle":70,)"
    R"("SlidingPower":14,"ChasingAbility":8,"PassChasingAbility":8,"SlidingProbability":80})";

// slideProbability is a fraction here, unlike SlidingProbability in the bot stats, which is 80.
const char* const kBoidsPlainParameters =
    R"({"reactionTime":0.65,"desiredDistanceToBoids":8,"criticTackleDistance":7,"markingDistance":15,)"
    R"("slideProbability":0.2,"attackerFollowDistance":3})";

// Compared with the plain set, reactionTime drops from 0.65 to 0.25 and slideProbability triples
// to 0.6; attackerFollowDistance is the same.
const char* const kBoidsCleverParameters =
    R"({"reactionTime":0.25,"desiredDistanceToBoids":5,"criticTackleDistance":6,"markingDistance":17,)"
    R"("slideProbability":0.6,"attackerFollowDistance":3})";

// Its three speeds lie between those of the friendly and the base bot, and its ShootingPower of 60
// is the lowest of the four blocks.
const char* const kBoidsTutorialBotStats =
    R"({"BaseSpeed":6.5,"BoostSpeed":8.5,"FurySpeed":10,"ManeuverAbility":2,"Acceleration":18,)"
    R"("ChargeDuration":1,"MaxRotationSpeed":20,"ShootingPower":60,"ShootingElevation":5,"SnappingAngle":90,)"
    R"("SlidingPower":12,"ChasingAbility":7,"PassChasingAbility":3,"SlidingProbability":80})";

// Has the longest reactionTime of the three parameter sets.
const char* const kBoidsTutorialParameters =
    R"({"reactionTime":0.8,"desiredDistanceToBoids":10,"criticTackleDistance":4,"markingDistance":20,)"
    R"("slideProbability":0.5,"attackerFollowDistance":5})";

// A bare array of ten rising prices, so position matters: counted from 0, index 3 gives 10000 and
// index 9 is the last.
const char* const kUpgradeBasePrices = R"([1000,3000,5000,10000,20000,35000,60000,100000,180000,300000])";

} // namespace quendrix::player::defaults
