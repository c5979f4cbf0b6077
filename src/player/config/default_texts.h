#pragma once

/// The built-in values of the tunables that are JSON.
namespace quendrix::player::defaults {

extern const char* const kPremiumProducts;
extern const char* const kUpgradesMetaData;
extern const char* const kProgressItems;
extern const char* const kPricedItems;
extern const char* const kRewardedItems;
extern const char* const kBoidsPlayerStats;
extern const char* const kBoidsBaseBotStats;
extern const char* const kBoidsFriendlyBotStats;
extern const char* const kBoidsPlainParameters;
extern const char* const kBoidsCleverParameters;
extern const char* const kBoidsTutorialBotStats;
extern const char* const kBoidsTutorialParameters;
extern const char* const kUpgradeBasePrices;

} // namespace quendrix::player::defaults
