#pragma once

#include <memory>

#include "characters/difficulty/bot_behaviour_config.h"

namespace quendrix::characters {

inline constexpr float kMaxDifficulty = 100;

/// The point for a difficulty on the line through three tiers, which stand at 0, 50 and 100.
template <class Tier>
Tier BlendTiers(const Tier& easy, const Tier& middle, const Tier& hard, float difficulty) {
    constexpr float kHalf = kMaxDifficulty / 2;
    return difficulty < kHalf ? Tier::Lerp(easy, middle, difficulty / kHalf)
                              : Tier::Lerp(middle, hard, (difficulty - kHalf) / kHalf);
}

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

    static bool IsInTutorial();
};

class DifficultyModelFactory {
public:
    /// The model for the kind of bots in use.
    static std::unique_ptr<IDifficultyModel> Create();
};

} // namespace quendrix::characters
