#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quendrix::engine {
class Label;
class ParticleSystem;
} // namespace quendrix::engine

namespace quendrix::match {

/// Switched on, it throws confetti, and its title grows and shrinks once over the celebration while it flashes.
class GoalAnimBehaviour final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// Ends the celebration and switches the object off.
    void KickOffReset();

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Label> _goalText;
    std::vector<engine::Ref<engine::ParticleSystem>> _confetties;
};

/// Switched on, its title grows and shrinks once.
class TimeUpAnimBehaviour final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Label> _timesUpText;
};

} // namespace quendrix::match
