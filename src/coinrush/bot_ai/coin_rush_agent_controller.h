#pragma once

#include <memory>

#include "coinrush/bot_ai/ai_context.h"
#include "coinrush/characters/coin_rush_character_controller.h"

namespace quendrix::characters {
class RagdollHelper;
}
namespace quendrix::engine {
class Collider;
}

namespace quendrix::coinrush {

class CoinRushCharacterDisposer;

/// A CoinRush bot: its graph picks where to run, this steers the character there. The player running into it knocks
/// it over; its body flies up, and once it lies on the field it is cleared away.
class CoinRushAgentController final : public CoinRushCharacterController, public IAiAgent {
public:
    /// The knocked-over bot's body has reached the ground.
    static engine::Event<CoinRushAgentController&>& Falled();

    void Describe(engine::Fields& fields) override;

    void MoveTo(const engine::Vec3& position);
    bool IsKnockedOut() const;
    /// Null while switched off.
    bot_ai::AIContext* Context() const { return _context.get(); }

    engine::Object& GetTransform() const override { return GetObject(); }
    engine::Animator& GetAiStateMachine() const override { return *_aiStateMachine; }
    const CharacterStats& GetStats() const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnCoinRushStarted();
    void OnCoinRushEnded(const CoinRushStatistics& statistics);
    void OnControllerEnteredTrigger(CoinRushCharacterController& notifier, CoinRushCharacterController& notified);
    void StartFallDetection();
    engine::Routine FallDetectRoutine();
    void ToggleStandingBody(bool on);

    engine::Ref<CoinRushCharacterDisposer> _disposer;
    engine::Ref<characters::RagdollHelper> _ragdollHelper;
    engine::Ref<engine::Animator> _aiStateMachine;
    engine::Ref<engine::Collider> _standingCollider;
    std::unique_ptr<bot_ai::AIContext> _context;
    std::string _fallDetectRoutineKey;
};

} // namespace quendrix::coinrush
