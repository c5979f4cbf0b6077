/*
 * Shows the ball's trail through one of two renderers, with at most one of them on after each
 * switch.
 */
#include "match/ball/ball_trail_behaviour.h"

#include "engine/render/effects/trail_renderer.h"
#include "match/trail/compute_trail.h"

namespace quendrix::match {

void BallTrailBehaviour::Describe(engine::Fields& fields) {
    fields.Required("gpuTrail", _gpuTrail);
    fields.Required("defaultTrail", _defaultTrail);
}

void BallTrailBehaviour::Initialize() {
    // The ribbon lies flat, like a streak on the grass.
    _defaultTrail->SetAlignment(engine::TrailAlignment::Local);
    // Once detached, the trail needs its owner to move it.
    GetObject().SetParent(nullptr);
    GetObject().SetRotation(engine::AngleAxis(90, engine::kRight));
    UseGpuTrail(false);
}

void BallTrailBehaviour::Toggle(bool on) {
    _gpuTrail->SetEnabled(on && _useGpuTrail);
    _defaultTrail->SetEnabled(on && !_useGpuTrail);
}

// Also switches the trail on, even if it was off before, so Initialize ends with the default
// renderer showing.
void BallTrailBehaviour::UseGpuTrail(bool enable) {
    _useGpuTrail = enable;
    Toggle(true);
}

} // namespace quendrix::match
