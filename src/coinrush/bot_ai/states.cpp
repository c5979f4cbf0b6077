#include "coinrush/bot_ai/states.h"

#include <algorithm>
#include <cmath>

#include "coinrush/spawning/coin_rush_scene_data.h"
#include "engine/core/random.h"
#include "engine/core/state.h"
#include "match/game_controller.h"

namespace quendrix::coinrush::bot_ai {
namespace {

constexpr float kReachedPenalty = 1.4F;
constexpr float kTargetBonus = 0.8F;
constexpr std::size_t kChoices = 3;

struct AvoidCount {
    int instances = 0;
};

float GroundDistance(const engine::Vec3& a, const engine::Vec3& b) {
    return glm::distance(engine::Vec2(a.x, a.z), engine::Vec2(b.x, b.z));
}

} // namespace

int Avoid::InstanceCount() {
    return engine::State<AvoidCount>().instances;
}

void Avoid::OnStateEnter(engine::Animator& animator) {
    BasicState::OnStateEnter(animator);
    int& count = engine::State<AvoidCount>().instances;
    _instance = count++;
    _lastReachedWaypoint = nullptr;
}

void Avoid::OnStateUpdate(engine::Animator& animator) {
    BasicState::OnStateUpdate(animator);
    if (_frames == _instance && HasStateMachine()) {
        Context().Target = GetBestWaypoint();
        CheckAndCacheWaypoint();
    }
    const int count = InstanceCount();
    _frames = count != 0 ? (_frames + 1) % count : _frames + 1;
}

void Avoid::OnStateExit(engine::Animator& animator) {
    BasicState::OnStateExit(animator);
    // While the game quits, the count may already be gone.
    if (!match::GameController::Terminating()) {
        --engine::State<AvoidCount>().instances;
    }
}

float Avoid::GetDistanceTo(const engine::Object& target) const {
    return GroundDistance(target.Position(), Context().Agent().GetTransform().Position());
}

engine::Object* Avoid::GetBestWaypoint() const {
    const AIContext& context = Context();
    if (!context.Player) {
        return nullptr;
    }
    struct Scored {
        float score;
        engine::Object* waypoint;
    };
    std::vector<Scored> scored;
    for (engine::Object* waypoint : CoinRushSceneData::GetWaypoints()) {
        float score = GroundDistance(waypoint->Position(), context.Player->Position()) - GetDistanceTo(*waypoint);
        if (waypoint == _lastReachedWaypoint.Get()) {
            score -= kReachedPenalty * std::abs(score);
        } else if (waypoint == context.Target.Get()) {
            score += kTargetBonus * std::abs(score);
        }
        scored.push_back({score, waypoint});
    }
    if (scored.empty()) {
        return nullptr;
    }
    std::ranges::stable_sort(scored, std::greater<>(), &Scored::score);
    const int choices = static_cast<int>(std::min(scored.size(), kChoices));
    return scored[static_cast<std::size_t>(engine::Random().Range(0, choices))].waypoint;
}

void Avoid::CheckAndCacheWaypoint() {
    const AIContext& context = Context();
    if (context.Target && GetDistanceTo(*context.Target) <= context.Agent().GetStats().ReachingDistance) {
        _lastReachedWaypoint = context.Target;
    }
}

void Chase::OnStateUpdated() {
    if (HasStateMachine()) {
        Context().Target = Context().Player;
    }
}

} // namespace quendrix::coinrush::bot_ai
