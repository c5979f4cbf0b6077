#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace quendrix::match {
class TriggerBehaviour;
}

namespace quendrix::coinrush {

/// Clears a knocked-over bot away once its body lies on the field: a puff, and back to the pool. It fires once in a
/// bot's life, and a wait that is under way ends when the bot is switched off.
class CoinRushCharacterDisposer final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Also when the run ends.
    void DisposeTarget();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSensed(engine::Collider& other);
    engine::Routine DisposeAfterDelay();

    engine::Template _particlePrefab;
    engine::Ref<engine::Object> _target;
    float _disposeDelay = 0.6F;
    /// A trigger on the body that reaches the ground only once the body lies on it.
    engine::Ref<match::TriggerBehaviour> _sensor;
    engine::RoutineHandle _wait;
    bool _disposed = false;
};

/// The puff that a disposed bot leaves: it plays on being switched on, and goes back to its pool when it has played.
class DisposalEffect final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Optional("lifetime", _lifetime); }

private:
    void OnEnable() override;
    engine::Routine RecycleWhenPlayed();

    float _lifetime = 1;
};

} // namespace quendrix::coinrush
