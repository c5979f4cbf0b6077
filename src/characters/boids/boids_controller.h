#pragma once

#include <utility>
#include <vector>

#include "characters/boids/boid_parameters.h"
#include "characters/boids/team_preset.h"
#include "characters/difficulty/bot_behaviour_config.h"
#include "foundation/singletons/singleton_behaviour.h"

namespace quendrix::characters {

/// Holds what the boids are tuned with: the teams' presets, four tiers of parameters and the stat blocks.
class BoidsController final : public foundation::SingletonBehaviour<BoidsController> {
public:
    void Describe(engine::Fields& fields) override;

    /// Takes the remote texts. One that cannot be read leaves its tier or block as it is.
    void Initialize();

    const std::vector<TeamPreset>& Presets() const { return _teamPresets; }
    /// A random preset, with its index.
    std::pair<TeamPreset, int> RequestPreset() const;
    /// Makes every request give this preset (or the last one) until the next `Initialize`.
    void SetDebugPreset(int index) { _debugPresetIndex = index; }

    const BoidParameters& TutorialAI() const { return _tutorialAIParameters; }
    const BoidParameters& DumbAI() const { return _dumbAIParameters; }
    const BoidParameters& AverageAI() const { return _averageAIParameters; }
    const BoidParameters& CleverAI() const { return _cleverAIParameters; }
    /// The blend of the two tiers that the current difficulty lies between.
    BoidParameters GetBoidParametersByDifficulty() const;

    /// The human's, among boids.
    CharacterStats PlayerStats;
    /// For opponents below the tutorial level, opponents from there on, and the human's team-mates.
    BotBehaviourConfig TutorialConfig;
    BotBehaviourConfig BaseConfig;
    BotBehaviourConfig FriendlyConfig;

private:
    void PopulateAIParameters();
    void PopulateBotAndPlayerStats();

    std::vector<TeamPreset> _teamPresets;
    BoidParameters _tutorialAIParameters;
    BoidParameters _dumbAIParameters;
    BoidParameters _averageAIParameters;
    BoidParameters _cleverAIParameters;
    int _debugPresetIndex = -1;
};

} // namespace quendrix::characters
