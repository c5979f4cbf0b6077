/*
 * Keeps the renderer's cheer from creation as the value to return to after each goal.
 */
#include "match/field/crowd_behaviour.h"

#include "engine/render/renderer.h"
#include "match/match_controller.h"

namespace quendrix::match {
namespace {

using engine::Renderer;

constexpr float kCheerTime = 7;

} // namespace

void CrowdBehaviour::OnCreate() {
    _restingCheer = GetComponent<Renderer>()->Cheer();
    MatchController::GoalScored().Subscribe(this, &CrowdBehaviour::OnGoalScored);
}

void CrowdBehaviour::OnGoalScored() {
    Renderer& crowd = *GetComponent<Renderer>();
    crowd.SetCheer(1);
    // A second goal while the crowd settles would otherwise leave two tweens driving one value.
    _settling.Kill();
    // Cubic ease-in: at half time only an eighth of the way is done.
    _settling = engine::TweenProperty(crowd, &Renderer::Cheer, &Renderer::SetCheer, _restingCheer, kCheerTime)
                    .SetEase(engine::Ease::InCubic);
}

} // namespace quendrix::match
