#pragma once

#include "characters/indicator/player_indicator.h"
#include "coinrush/characters/coin_rush_character_behaviour.h"

namespace quendrix::engine {
class ParticleSystem;
}

namespace quendrix::coinrush {

struct CoinRushStatistics;

/// The charge ring and direction arrow under the player's character in a run. The arrow shows while the run runs.
class AbstractCoinRushPlayerIndicator : public characters::PlayerIndicator<CoinRushCharacterBehaviour> {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize(engine::Camera& gameCam, CoinRushCharacterBehaviour& character) override;

protected:
    float GetFillAmount() override;
    engine::Vec3 GetForward() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMatchStarted();
    void OnMatchEnded(const CoinRushStatistics& statistics);

    engine::Ref<engine::ParticleSystem> _chargeFullEffect;
    bool _chargeEffectPlaying = false;
};

class CoinRushPlayerIndicator final : public AbstractCoinRushPlayerIndicator {};

/// Switches the game to the CoinRush camera, which follows and looks at this object, as soon as it is switched on.
class CoinRushCameraTarget final : public engine::Component {
private:
    void OnEnable() override;
};

} // namespace quendrix::coinrush
