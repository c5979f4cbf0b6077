#pragma once

#include <memory>

#include "characters/difficulty/bot_behaviour_config.h"
#include "engine/core/event.h"
#include "engine/scene/template.h"
#include "foundation/singletons/singleton_behaviour.h"

namespace quendrix::engine {
struct PhysicsMaterial;
class Sun;
} // namespace quendrix::engine
namespace quendrix::coinrush {
class CoinRushController;
}
namespace quendrix::characters {
class CharacterBehaviour;
class PlayerBodyBehaviour;
} // namespace quendrix::characters

namespace quendrix::match {

class BallBehaviour;
class GameFieldBehaviour;
class MatchController;
struct TeamData;

/// Owns what stands in the world: the stadium, the figures behind the menu, and the running match.
class SceneController final : public foundation::SingletonBehaviour<SceneController> {
public:
    void Describe(engine::Fields& fields) override;

    /// Builds the stadium of that item anew, with its sky.
    void SetGameField(int fieldIndex);
    void RemoveGameField();
    /// Gives the field's characters back to the pool.
    void ClearField();
    GameFieldBehaviour* CurrentGameField() const { return _currentGameField.Get(); }

    /// Removes the menu figures, fills the field and replaces the match controller.
    void PrepareForMatch(const TeamData& homeTeam, const TeamData& awayTeam, int overrideTeamSize);
    /// Clears the field and makes a new CoinRush run, which opens its panel. The last match controller stays.
    void PrepareForCoinRush();
    /// After either of the two above.
    engine::Event<>& MatchPrepared() { return _matchPrepared; }
    /// The latest match's, even back in the menu. Null before the first, and while one is being constructed.
    match::MatchController* MatchController() const { return _matchController.get(); }
    /// The same, and null too where the scene has no controller.
    static match::MatchController* CurrentMatch();
    /// The latest run, until the next replaces it. Null before the first.
    coinrush::CoinRushController* CoinRushController() const { return _coinRushController.get(); }

    /// The menu's footballer and ball. Each replaces the one before.
    void CreateCustomizables();
    void CreatePlayer();
    void InstantiateBall(int ballId);
    /// Both are null during a match.
    characters::CharacterBehaviour* CustomizablePlayer() const { return _customizablePlayer.Get(); }
    BallBehaviour* CustomizableBall() const { return _customizableBall.Get(); }
    /// The showroom's body, which stands off the pitch.
    characters::PlayerBodyBehaviour* PlayerModel() const { return _playerModel.Get(); }

    /// The human's stat block for the kind of bots in use.
    const characters::CharacterStats& GetPlayerStats() const;
    /// These four are authored; start-up may replace their stats with the server's.
    characters::CharacterStats& PlayerStats() { return _playerStats; }
    characters::BotBehaviourConfig& EasyBotConfig() { return _easyBotConfig; }
    characters::BotBehaviourConfig& DefaultBotConfig() { return _defaultBotConfig; }
    characters::BotBehaviourConfig& HardBotConfig() { return _hardBotConfig; }

    bool LightShadowsEnabled() const;
    void SetLightShadowsEnabled(bool enabled);

    /// Every character of a match, the human's too, is made from `BotPrefab`.
    engine::Template PlayerPrefab;
    engine::Template BotPrefab;
    engine::Template CoinRushPlayer;
    engine::Template CoinRushBot;
    engine::Template PlayerFillBarPrefab;
    std::shared_ptr<const engine::PhysicsMaterial> DefaultBallPhysicsMat;
    std::shared_ptr<const engine::PhysicsMaterial> BouncyBallPhysicsMat;

private:
    void OnStart() override;
    void RemoveMenuPlayer();
    void RemoveMenuBall();
    /// With the selected stadium, and nothing on it.
    void PrepareField(int overrideTeamSize);

    engine::Ref<engine::Object> _gameFieldParent;
    engine::Ref<engine::Sun> _directionalLight;
    characters::CharacterStats _playerStats;
    characters::BotBehaviourConfig _easyBotConfig;
    characters::BotBehaviourConfig _defaultBotConfig;
    characters::BotBehaviourConfig _hardBotConfig;

    int _selectedFieldIndex = 0;
    engine::Ref<characters::CharacterBehaviour> _customizablePlayer;
    engine::Ref<BallBehaviour> _customizableBall;
    engine::Ref<characters::PlayerBodyBehaviour> _playerModel;
    engine::Ref<GameFieldBehaviour> _currentGameField;
    std::shared_ptr<match::MatchController> _matchController;
    std::shared_ptr<coinrush::CoinRushController> _coinRushController;
    engine::Event<> _matchPrepared;
};

} // namespace quendrix::match
