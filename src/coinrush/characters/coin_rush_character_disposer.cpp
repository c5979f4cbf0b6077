/*
 * Returns a knocked-over bot to its pool a short while after its body touches the field, leaving a
 * puff in its place. The sensor's trigger starts a delayed routine that ends in `DisposeTarget`,
 * which can also be called directly to skip the wait. The puff is pooled as well and recycles
 * itself after its lifetime.
 */
#include "coinrush/characters/coin_rush_character_disposer.h"

#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/layers.h"
#include "foundation/pool/kiv_object_pool_manager.h"
#include "match/contact/relays.h"

namespace quendrix::coinrush {

using foundation::KivObjectPoolManager;

void CoinRushCharacterDisposer::Describe(engine::Fields& fields) {
    fields.Optional("particlePrefab", _particlePrefab);
    fields.Required("target", _target);
    fields.Optional("disposeDelay", _disposeDelay);
    fields.Required("sensor", _sensor);
}

void CoinRushCharacterDisposer::OnCreate() {
    if (_particlePrefab) {
        KivObjectPoolManager::CreatePool(_particlePrefab, 0);
    }
}

void CoinRushCharacterDisposer::OnEnable() {
    // Pooled bots are used again, so each time one is enabled it has to become disposable anew.
    _disposed = false;
    _sensor->TriggerEnter().Subscribe(this, &CoinRushCharacterDisposer::OnSensed);
}

void CoinRushCharacterDisposer::OnDisable() {
    _sensor->TriggerEnter().Unsubscribe(this, &CoinRushCharacterDisposer::OnSensed);
    _wait.Stop();
}

void CoinRushCharacterDisposer::OnSensed(engine::Collider& other) {
    const engine::LayerMask field = engine::LayerMask::Of({"Field"});
    // Further touches during the delay are ignored, so a bouncing body does not start the wait
    // over. Layers other than the field do not count.
    if (!_disposed && !_wait.IsRunning() && field.Contains(other.GetObject().Layer())) {
        _wait = StartRoutine(DisposeAfterDelay());
    }
}

engine::Routine CoinRushCharacterDisposer::DisposeAfterDelay() {
    co_await engine::WaitForSeconds(_disposeDelay);
    DisposeTarget();
}

void CoinRushCharacterDisposer::DisposeTarget() {
    // A body that bounces touches the ground again, and the end of the run may come on top of it.
    if (std::exchange(_disposed, true)) {
        return;
    }
    _wait.Stop();
    if (_particlePrefab) {
        // Placed at the sensor, which moves with the body, and spawned before the target is
        // recycled, while that position still holds.
        engine::Object& puff = KivObjectPoolManager::Spawn(_particlePrefab, _sensor->GetObject().Position());
        puff.SetActive(true);
    }
    KivObjectPoolManager::Recycle(*_target);
}

// Runs each time the puff is switched on, so one taken from the pool again plays and times itself
// afresh.
void DisposalEffect::OnEnable() {
    for (engine::ParticleSystem* system : GetObject().GetComponentsInChildren<engine::ParticleSystem>()) {
        system->Play();
    }
    StartRoutine(RecycleWhenPlayed());
}

engine::Routine DisposalEffect::RecycleWhenPlayed() {
    co_await engine::WaitForSeconds(_lifetime);
    KivObjectPoolManager::Recycle(GetObject());
}

} // namespace quendrix::coinrush
