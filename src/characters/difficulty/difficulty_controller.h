#pragma once

#include "characters/difficulty/difficulty_models.h"
#include "foundation/singletons/singleton.h"

namespace quendrix::characters {

/// Holds the difficulty model in use.
class DifficultyController : public foundation::Singleton<DifficultyController> {
public:
    /// Follows the boids switch. Called at start-up and before every match.
    void Initialize() { _model = DifficultyModelFactory::Create(); }

    float CalculateDifficulty() const { return _model->Calculate(); }
    BotBehaviourConfig GetInterpolatedConfig(float difficulty, bool botOnPlayerTeam) const {
        return _model->GetInterpolatedConfig(difficulty, botOnPlayerTeam);
    }

private:
    std::unique_ptr<IDifficultyModel> _model = std::make_unique<DefaultDifficultyModel>();
};

} // namespace quendrix::characters
