/*
 * Turns the player's level and wins into a difficulty, and a difficulty into a bot configuration.
 * The factory picks the model by the boids switch. The default model blends the scene's three
 * tiers, while the boids model picks one of its controller's fixed configurations. Progress,
 * settings and scene are read afresh on each call, so the singletons must exist by then.
 */
#include "characters/difficulty/difficulty_models.h"

#include "characters/boids/boids_controller.h"
#include "match/game_controller.h"
#include "match/scene_controller.h"
#include "player/config/game_config.h"
#include "player/player_data.h"

namespace quendrix::characters {

using player::GameConfig;
using player::PlayerData;

namespace {

// Up to this level only the level itself counts, and wins add nothing.
constexpr int kLastLevelWithoutWinSteps = 3;

float OnScale(float difficulty) {
    return engine::Clamp(difficulty, 0.0F, kMaxDifficulty);
}

// With a cap of 50, ten levels climbed give 100 / 50 x 10 = 20. Zero or fewer give 0, to which
// wins can still add.
float DifficultyAfter(int levelsClimbed) {
    const GameConfig& config = GameConfig::Instance();
    const PlayerData& player = PlayerData::Instance();
    const auto levelCap = static_cast<float>(config.MaxDifficultyLevel.Value());
    // With a cap of 0, the first level would be 0 x infinity.
    float difficulty = levelsClimbed > 0 ? OnScale(kMaxDifficulty / levelCap * static_cast<float>(levelsClimbed)) : 0;
    if (player.Level() <= kLastLevelWithoutWinSteps) {
        return difficulty;
    }
    const int decisiveWin = match::GameController::Instance()->GetRequiredWinCountForLevel(player.Level());
    // Takes one step per win, numbered by the match that it leads to. After two wins with three
    // required, `win` runs over 2 and 3, and the second step uses the last factor: 20 + 2 + 5 =
    // 27.
    for (int win = 2; win - 1 <= player.WinCountAtCurrentLevel(); ++win) {
        const float step = win == decisiveWin ? config.LevelProgressionBotDifficultyLastFactor.Value()
                                              : config.LevelProgressionBotDifficultyFactor.Value();
        difficulty = OnScale(difficulty + step);
    }
    return difficulty;
}

} // namespace

BotBehaviourConfig BaseDifficultyModel::GetInterpolatedConfig(float difficulty, bool botOnPlayerTeam) const {
    if (botOnPlayerTeam) {
        // A multiplier of 0.8 turns 60 into 48. The clamp keeps a multiplier above 1 within the
        // scale.
        difficulty = OnScale(difficulty * GameConfig::Instance().TeamMateBotDifficultyMultiplier);
    }
    match::SceneController& scene = *match::SceneController::Instance();
    // A difficulty of 70 lies 0.4 of the way from the default to the hard configuration.
    return BlendTiers(scene.EasyBotConfig(), scene.DefaultBotConfig(), scene.HardBotConfig(), difficulty);
}

float DefaultDifficultyModel::Calculate() const {
    return DifficultyAfter(PlayerData::Instance().Level());
}

float BoidsDifficultyModel::Calculate() const {
    const int level = PlayerData::Instance().Level();
    const int tutorialLevel = GameConfig::Instance().BoidsTutorialBotLevel;
    if (IsInTutorial()) {
        // At level 3 with a tutorial level of 5 this is 0.4, on a scale of 0 to 1 rather than 0 to
        // 100. The maximum keeps level 0 from going negative.
        return static_cast<float>(std::max(level - 1, 0)) / static_cast<float>(tutorialLevel);
    }
    return DifficultyAfter(level - tutorialLevel);
}

BotBehaviourConfig BoidsDifficultyModel::GetInterpolatedConfig(float /*difficulty*/, bool botOnPlayerTeam) const {
    const BoidsController& boids = *BoidsController::Instance();
    if (botOnPlayerTeam) {
        return boids.FriendlyConfig;
    }
    return IsInTutorial() ? boids.TutorialConfig : boids.BaseConfig;
}

bool BoidsDifficultyModel::IsInTutorial() {
    return PlayerData::Instance().Level() < GameConfig::Instance().BoidsTutorialBotLevel.Value();
}

std::unique_ptr<IDifficultyModel> DifficultyModelFactory::Create() {
    // Read only on creation, so a changed switch needs a new model to take effect.
    if (match::GameController::Instance()->BoidsEnabled()) {
        return std::make_unique<BoidsDifficultyModel>();
    }
    return std::make_unique<DefaultDifficultyModel>();
}

} // namespace quendrix::characters
