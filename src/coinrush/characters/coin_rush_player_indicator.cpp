/*
 * Feeds the charge ring and direction arrow from the state of the player's character. The start
 * and end events of the run switch the arrow, while the fill amount and direction are read from
 * the character when asked for. Asking for the fill amount also starts and stops the full-charge
 * effect.
 */
#include "coinrush/characters/coin_rush_player_indicator.h"

#include "characters/body/player_body_behaviour.h"
#include "coinrush/coin_rush_controller.h"
#include "engine/render/effects/particle_system.h"
#include "match/cameras/camera_controller.h"
#include "match/scene_controller.h"

namespace quendrix::coinrush {
namespace {

constexpr float kFullCharge = 0.99F;
constexpr float kMinDirection = 0.1F;

} // namespace

void AbstractCoinRushPlayerIndicator::Describe(engine::Fields& fields) {
    IndicatorView::Describe(fields);
    fields.Optional("chargeFullEffect", _chargeFullEffect);
}

void AbstractCoinRushPlayerIndicator::OnEnable() {
    CoinRushController::MatchStarted().Subscribe(this, &AbstractCoinRushPlayerIndicator::OnMatchStarted);
    CoinRushController::MatchEnded().Subscribe(this, &AbstractCoinRushPlayerIndicator::OnMatchEnded);
}

void AbstractCoinRushPlayerIndicator::OnDisable() {
    CoinRushController::MatchStarted().Unsubscribe(this, &AbstractCoinRushPlayerIndicator::OnMatchStarted);
    CoinRushController::MatchEnded().Unsubscribe(this, &AbstractCoinRushPlayerIndicator::OnMatchEnded);
}

void AbstractCoinRushPlayerIndicator::Initialize(engine::Camera& gameCam, CoinRushCharacterBehaviour& character) {
    PlayerIndicator::Initialize(gameCam, character);
    const match::SceneController* scene = match::SceneController::Instance();
    const CoinRushController* run = scene != nullptr ? scene->CoinRushController() : nullptr;
    // An indicator created during a run gets no start event any more, so the arrow is set from the
    // present state; without a run it stays hidden.
    ToggleDirectionArrow(run != nullptr && run->IsMatchStarted());
}

void AbstractCoinRushPlayerIndicator::OnMatchStarted() {
    // Turned before it is shown, so that the arrow does not appear with an old direction.
    UpdateArrowDirection();
    ToggleDirectionArrow(true);
}

void AbstractCoinRushPlayerIndicator::OnMatchEnded(const CoinRushStatistics& /*statistics*/) {
    ToggleDirectionArrow(false);
}

float AbstractCoinRushPlayerIndicator::GetFillAmount() {
    const float charge = Character().Charge();
    // The flag makes the effect switch once per crossing and not at every call. At a charge of
    // 0.995 it starts and then stays on; when a halt sets the charge to 0 it stops. At exactly
    // 0.99 nothing changes.
    const bool start = charge > kFullCharge && !_chargeEffectPlaying;
    const bool stop = charge < kFullCharge && _chargeEffectPlaying;
    if (start || stop) {
        _chargeEffectPlaying = start;
        // Without an effect of its own the indicator lights the body's.
        if (!_chargeFullEffect) {
            Character().Body().ToggleFullChargeParticle(start);
        } else if (start) {
            _chargeFullEffect->Play();
        } else {
            _chargeFullEffect->Stop();
        }
    }
    // The charge can end slightly above 1, which would overfill the ring.
    return std::min(charge, 1.0F);
}

engine::Vec3 AbstractCoinRushPlayerIndicator::GetForward() const {
    const engine::Vec3& direction = Character().TargetDirection();
    // While the character is halted the target direction is zero and cannot be normalized, so the
    // arrow follows the way the character faces.
    return glm::length(direction) > kMinDirection ? glm::normalize(direction) : Character().GetObject().Forward();
}

void CoinRushCameraTarget::OnEnable() {
    if (auto* cameras = match::CameraController::Instance()) {
        cameras->ChangeToCoinRushCam(GetObject());
    }
}

} // namespace quendrix::coinrush
