#pragma once

#include <memory>

#include "characters/difficulty/bot_behaviour_config.h"

namespace quendrix::characters {

/// Turns the player's progress into a difficulty from 0 to 100, and a difficulty into bots. Models keep no state.
class IDifficultyModel {
public:
    virtual ~IDifficultyModel() = default;

    virtual float Calculate() const = 0;
    virtual BotBehaviourConfig GetInterpolatedConfig(float difficulty, bool botOnPlayerTeam) const = 0;
};

/// Blends the scene's easy (0), default (50) and hard (100) bots. The player's team-mates lag behind.
class BaseDifficultyModel : public IDifficultyModel {
public:
    BotBehaviourConfig GetInterpolatedConfig(float difficulty, bool botOnPlayerTeam) const override;
};

/// Rises with the level, and within a level with every win; most steeply for the match that would complete it.
class DefaultDifficultyModel final : public BaseDifficultyModel {
public:
    float Calculate() const override;
};

/// Below the boids' tutorial level the difficulty is the fraction of the way there; at that level it starts from 0.
class BoidsDifficultyModel final : public BaseDifficultyModel {
public:
    float Calculate() const override;
    BotBehaviourConfig GetInterpolatedConfig(float difficulty, bool botOnPlayerTeam) const override;
};

class DifficultyModelFactory {
public:
    /// The model for the kind of bots in use.
    static std::unique_ptr<IDifficultyModel> Create();
};

} // namespace quendrix::characters
