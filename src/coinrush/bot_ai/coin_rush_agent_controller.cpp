/*
 * Runs a bot from its switch-on to its fall. Enabling makes a new blackboard and joins a run
 * already under way; each update then writes the player's distance to the blackboard and steers
 * towards the target that the graph's states have put there. When the player enters the bot's
 * trigger, the ragdoll takes over from the standing body, and a routine waits for it to land
 * before raising `Falled`. Disabling stops that routine and resets the ragdoll.
 */
#include "coinrush/bot_ai/coin_rush_agent_controller.h"

#include "characters/body/ragdoll_helper.h"
#include "coinrush/characters/coin_rush_character_behaviour.h"
#include "coinrush/characters/coin_rush_character_disposer.h"
#include "coinrush/coin_rush_controller.h"
#include "coinrush/spawning/coin_rush_scene_data.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "match/scene_controller.h"

namespace quendrix::coinrush {
namespace {

using engine::Vec3;
using foundation::CoroutineController;

constexpr Vec3 kRagdollForce{0, 350, 0};
constexpr Vec3 kGroundPlane{1, 0, 1};
constexpr float kArrived = 0.1F;

struct Events {
    engine::Event<CoinRushAgentController&> falled;
};

} // namespace

engine::Event<CoinRushAgentController&>& CoinRushAgentController::Falled() {
    return engine::State<Events>().falled;
}

void CoinRushAgentController::Describe(engine::Fields& fields) {
    CoinRushCharacterController::Describe(fields);
    fields.Required("disposer", _disposer);
    fields.Required("ragdollHelper", _ragdollHelper);
    fields.Required("aiStateMachine", _aiStateMachine);
    fields.Optional("standingCollider", _standingCollider);
}

void CoinRushAgentController::OnCreate() {
    // The id makes the key differ from bot to bot, so stopping one bot's fall detection leaves the
    // others running.
    _fallDetectRoutineKey = std::to_string(Id()) + "FallDetectRoutineKey";
}

const CharacterStats& CoinRushAgentController::GetStats() const {
    return Character().Stats();
}

bool CoinRushAgentController::IsKnockedOut() const {
    return _ragdollHelper->RagdollEnabled();
}

void CoinRushAgentController::OnEnable() {
    CoinRushController::MatchStarted().Subscribe(this, &CoinRushAgentController::OnCoinRushStarted);
    CoinRushController::MatchEnded().Subscribe(this, &CoinRushAgentController::OnCoinRushEnded);
    TriggerEnterNotification().Subscribe(this, &CoinRushAgentController::OnControllerEnteredTrigger);
    _context = std::make_unique<bot_ai::AIContext>(*this);
    _context->Player = CoinRushSceneData::GetPlayer();
    ToggleStandingBody(true);
    Character().SetEnabled(true);

    const match::SceneController* scene = match::SceneController::Instance();
    if (const CoinRushController* run = scene != nullptr ? scene->CoinRushController() : nullptr) {
        Character().Side = match::Side::Away;
        Character().SetSkinData(run->BotUniform, run->BotHat);
        // A bot enabled in the middle of a run has missed the start event, so it is started by
        // hand. The blackboard must exist by now, since the handler writes to it.
        if (run->IsMatchStarted()) {
            OnCoinRushStarted();
        }
    }
}

void CoinRushAgentController::OnDisable() {
    if (CoroutineController::IsCoroutineRunning(_fallDetectRoutineKey)) {
        CoroutineController::StopCoroutine(_fallDetectRoutineKey);
    }
    if (_context) {
        _context->Reset();
    }
    Character().SetEnabled(false);
    _ragdollHelper->Reset();
    CoinRushController::MatchStarted().Unsubscribe(this, &CoinRushAgentController::OnCoinRushStarted);
    CoinRushController::MatchEnded().Unsubscribe(this, &CoinRushAgentController::OnCoinRushEnded);
    TriggerEnterNotification().Unsubscribe(this, &CoinRushAgentController::OnControllerEnteredTrigger);
}

void CoinRushAgentController::OnCoinRushStarted() {
    _context->SetMatchStarted(true);
}

void CoinRushAgentController::OnCoinRushEnded(const CoinRushStatistics& /*statistics*/) {
    _disposer->DisposeTarget();
}

void CoinRushAgentController::OnUpdate() {
    if (!_context) {
        return;
    }
    const Vec3 position = GetObject().Position();
    if (_context->Player) {
        // Height is zeroed on both sides: a player at (3, 5, 4) and a bot at the origin are 5
        // apart.
        _context->SetPlayerDistance(glm::length(_context->Player->Position() * kGroundPlane - position * kGroundPlane));
    }
    if (_context->Target && !IsKnockedOut()) {
        MoveTo(_context->Target->Position());
    }
}

// Passes on a direction of length 1, so a target 2 units ahead on z gives (0, 0, 1). The threshold
// also keeps a zero vector away from `normalize`, which would divide by zero.
void CoinRushAgentController::MoveTo(const Vec3& position) {
    const Vec3 difference = position - GetObject().Position();
    // Close to the point the character is given nothing valid, so it runs on past it.
    Character().Move(glm::length(difference) > kArrived ? glm::normalize(difference) : Vec3(0));
}

void CoinRushAgentController::OnControllerEnteredTrigger(CoinRushCharacterController& notifier,
                                                         CoinRushCharacterController& notified) {
    // Other bots running into this one are ignored. Once the ragdoll is on, `IsKnockedOut` is
    // true, so a second touch does not push the body again.
    if (&notified != this || dynamic_cast<CoinRushPlayerController*>(&notifier) == nullptr || IsKnockedOut()) {
        return;
    }
    Character().SetEnabled(false);
    ToggleStandingBody(false);
    _ragdollHelper->SetRagdollEnabled(true);
    _ragdollHelper->Push(kRagdollForce);
    // The push needs a physics step to lift the body; asked at once, `IsGrounded` could still
    // answer true and end the fall before it began.
    CoroutineController::DoAfterFixedUpdate(engine::Bind(this, &CoinRushAgentController::StartFallDetection));
    NotifyRagdollEnabled(notifier);
}

void CoinRushAgentController::StartFallDetection() {
    CoroutineController::StartCoroutine(FallDetectRoutine(), _fallDetectRoutineKey);
}

engine::Routine CoinRushAgentController::FallDetectRoutine() {
    while (!_ragdollHelper->IsGrounded()) {
        co_await engine::NextFrame();
    }
    Falled().Raise(*this);
}

void CoinRushAgentController::ToggleStandingBody(bool on) {
    // The standing capsule would otherwise stay behind as an invisible post where the bot was hit.
    if (_standingCollider) {
        _standingCollider->SetEnabled(on);
    }
    // Set outside the check above, because the collider is optional and the rigidbody has to
    // switch in either case.
    Character().Rigidbody().SetKinematic(!on);
}

} // namespace quendrix::coinrush
