/*
 * Supplies the boids' tuning from two layers. `Describe` reads the asset's values, and
 * `Initialize` then lays the remote texts from `GameConfig` over them, so it has to run second.
 * After that, requests draw a preset or blend the parameter tiers by the current difficulty.
 */
#include "characters/boids/boids_controller.h"

#include "characters/difficulty/difficulty_controller.h"
#include "engine/assets/asset_copy.h"
#include "engine/core/random.h"
#include "engine/json/try_parse.h"
#include "player/config/game_config.h"

namespace quendrix::characters {

using player::GameConfig;

namespace {

void Populate(BoidParameters& tier, const std::string& text) {
    if (const auto sent = engine::TryFromFlatJson<BoidParametersDTO>(text)) {
        tier.Populate(*sent);
    }
}

void Populate(CharacterStats& stats, const std::string& text) {
    // Parsing yields a whole new block or nothing; on nothing, the present block is assigned back
    // to itself.
    stats = engine::TryFromFlatJson<CharacterStats>(text).value_or(stats);
}

} // namespace

void BoidsController::Describe(engine::Fields& fields) {
    fields.Required("teamPresets", _teamPresets);
    // `RequestPreset` indexes the list without a check of its own, so an empty one has to be
    // refused here.
    if (_teamPresets.empty()) {
        fields.Fail("the boids need at least one preset");
    }
    fields.Required("tutorialAIParameters", _tutorialAIParameters);
    fields.Required("dumbAIParameters", _dumbAIParameters);
    fields.Required("averageAIParameters", _averageAIParameters);
    fields.Required("cleverAIParameters", _cleverAIParameters);
    engine::RequiredCopy(fields, "playerStats", PlayerStats);
    engine::RequiredCopy(fields, "tutorialConfig", TutorialConfig);
    engine::RequiredCopy(fields, "baseConfig", BaseConfig);
    engine::RequiredCopy(fields, "friendlyConfig", FriendlyConfig);
}

void BoidsController::Initialize() {
    PopulateAIParameters();
    PopulateBotAndPlayerStats();
    // A negative index means a random choice.
    _debugPresetIndex = -1;
}

void BoidsController::PopulateAIParameters() {
    const GameConfig& config = GameConfig::Instance();
    Populate(_tutorialAIParameters, config.BoidsTutorialBotParameter);
    Populate(_dumbAIParameters, config.BoidsDumbParameter);
    Populate(_averageAIParameters, config.BoidsAverageParameter);
    Populate(_cleverAIParameters, config.BoidsCleverParameter);
}

void BoidsController::PopulateBotAndPlayerStats() {
    const GameConfig& config = GameConfig::Instance();
    Populate(TutorialConfig.BotStats, config.BoidsTutorialBotStats);
    Populate(BaseConfig.BotStats, config.BoidsBaseBotStats);
    Populate(FriendlyConfig.BotStats, config.BoidsFriendlyBotStats);
    Populate(PlayerStats, config.BoidsPlayerStats);
}

std::pair<TeamPreset, int> BoidsController::RequestPreset() const {
    const int count = static_cast<int>(_teamPresets.size());
    // The upper bound of the roll is excluded, so it fits the list. A debug index past the end
    // falls to the last preset: 9 among four presets gives 3, and that is also the index returned.
    const int index = _debugPresetIndex < 0 ? engine::Random().Range(0, count) : std::min(_debugPresetIndex, count - 1);
    return {_teamPresets[index], index};
}

BoidParameters BoidsController::GetBoidParametersByDifficulty() const {
    const float difficulty = DifficultyController::Instance().CalculateDifficulty();
    // The same difficulty is read on two scales. In the tutorial it runs from the tutorial tier to
    // the dumb one; otherwise it spreads over the dumb, average and clever tiers.
    return BoidsDifficultyModel::IsInTutorial() ? BoidParameters::Lerp(TutorialAI(), DumbAI(), difficulty)
                                                : BlendTiers(DumbAI(), AverageAI(), CleverAI(), difficulty);
}

} // namespace quendrix::characters
