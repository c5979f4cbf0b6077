/*
 * Loads the upgrade tuning and decides whether upgrades count for the player. Initialize reads the
 * settings once and subscribes PopulateMetaData, so they are read again whenever a match is
 * prepared. The results sit in one shared state that the accessors return by reference, so a
 * reload also changes what a kept reference shows. Prices, effects and offers all draw on these
 * tables.
 */
#include "progression/upgrades/upgrade_controller.h"

#include "engine/core/log.h"
#include "foundation/json/json_helper.h"
#include "match/game_controller.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/upgrades/new_upgrade_system_migration.h"
#include "progression/upgrades/upgrade_kinds.h"

namespace quendrix::progression {
namespace {

using player::GameConfig;

// While the upgrades are switched off these defaults stay in place, which gives zero effects and
// an empty price list.
struct Statics {
    engine::Event<const UpgradeData&, const UpgradeData&> onUpgraded;
    UpgradesMetaData metaData;
    UpgradeBasePrices basePrices;
    bool initialized = false;
};

UpgradesMetaData ParseMetaData(const std::string& text) {
    return engine::FromFlatJson<UpgradesMetaData>(text);
}

UpgradeBasePrices ParsePrices(const std::string& text) {
    // The name must match the key in UpgradeBasePrices::DescribeJson.
    return engine::Deserialize<UpgradeBasePrices>(foundation::KivJsonUtility::WrapAsObject("priceList", text));
}

// The built-in text is parsed outside the try block, so it has to be valid: an error there reaches
// the caller.
template <class T>
T ParseOrBuiltIn(const GameConfig::RemoteString& setting, T (*parse)(const std::string&)) {
    try {
        return parse(setting.Value());
    } catch (const engine::JsonError& error) {
        engine::Log::Warning("The setting " + setting.RemoteKey() + " is ignored: " + error.what());
        return parse(setting.Default());
    }
}

} // namespace

void UpgradeController::Initialize() {
    GameConfig& config = GameConfig::Instance();
    if (!config.UpgradesEnabled) {
        return;
    }
    engine::Log::Info("UpgradeController initialized!");
    NewUpgradeSystemMigration::FollowSwitch();
    // Otherwise a level bought after a late change of the switch would be converted as one of the other system.
    config.NewUpgradeSystemEnabled.ValueUpdated().Subscribe(&NewUpgradeSystemMigration::FollowSwitch);
    PopulateMetaData();
    match::GameController::PreparingMatch().Subscribe(&PopulateMetaData);
    // Set last, so a parse that throws leaves Enabled false.
    engine::State<Statics>().initialized = true;
}

void UpgradeController::PopulateMetaData() {
    const GameConfig& config = GameConfig::Instance();
    // One choice picks both settings, so effects and prices belong together. The game controller
    // must exist by now.
    const bool boids = match::GameController::Instance()->BoidsEnabled();
    Statics& statics = engine::State<Statics>();
    statics.metaData = ParseOrBuiltIn(boids ? config.BoidsUpgradesMetaData : config.UpgradesMetaData, ParseMetaData);
    statics.basePrices =
        ParseOrBuiltIn(boids ? config.BoidsUpgradeBasePriceList : config.UpgradeBasePriceList, ParsePrices);
}

bool UpgradeController::Initialized() {
    return engine::State<Statics>().initialized;
}

int UpgradeController::LevelRequirement() {
    const GameConfig& config = GameConfig::Instance();
    return config.NewUpgradeSystemEnabled ? config.UpgradeLevelRequirementNewSystem : config.UpgradeLevelRequirement;
}

bool UpgradeController::Enabled() {
    // Worked out afresh on each call. The player's data is not asked for before Initialize has
    // finished.
    return Initialized() && player::PlayerData::Instance().Level() >= LevelRequirement();
}

const UpgradesMetaData& UpgradeController::MetaData() {
    return engine::State<Statics>().metaData;
}

const UpgradeBasePrices& UpgradeController::BasePrices() {
    return engine::State<Statics>().basePrices;
}

player::GameUpgrades UpgradeController::GetPlayerUpgrades() {
    GameUpgrades upgrades;
    if (Enabled()) {
        for (const UpgradeKind* kind : kUpgradeKinds) {
            // Member pointers link each stored stat to its field, so a kind added to kUpgradeKinds
            // is read here too.
            upgrades.*kind->level = kind->stat.Get();
        }
    }
    return upgrades;
}

engine::Event<const UpgradeData&, const UpgradeData&>& UpgradeController::OnUpgraded() {
    return engine::State<Statics>().onUpgraded;
}

} // namespace quendrix::progression
