#pragma once

#include "engine/scene/component.h"

namespace quendrix::engine {
class TrailRenderer;
}

namespace quendrix::match {

class ComputeTrail;

/// The ball's trail, drawn by one of two renderers. It leaves the ball's hierarchy, so as not to roll with it.
class BallTrailBehaviour final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Initialize();
    /// Switches whichever renderer is in use.
    void Toggle(bool on);
    void UseGpuTrail(bool enable);

private:
    engine::Ref<ComputeTrail> _gpuTrail;
    engine::Ref<engine::TrailRenderer> _defaultTrail;
    bool _useGpuTrail = false;
};

} // namespace quendrix::match
