/*
 * Chooses where a bot runs by writing the blackboard's target. `Avoid` ranks the waypoints by how
 * much closer they are to the bot than to the player and picks one of the best at random; `Chase`
 * takes the player itself.
 */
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
    // With no instance counted, the modulo would divide by zero, so the frame number just runs on.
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

std::vector<engine::Object*> Avoid::RankWaypoints() const {
    const AIContext& context = Context();
    struct Scored {
        float score;
        engine::Object* waypoint;
    };
    std::vector<Scored> scored;
    if (context.Player) {
        for (engine::Object* waypoint : CoinRushSceneData::GetWaypoints()) {
            // A waypoint 10 from the player and 4 from the bot scores 6. As the last one reached
            // it drops to 6 - 8.4 = -2.4, as the current target it rises to 6 + 4.8 = 10.8. The
            // absolute value keeps these directions for negative scores: -5 becomes -12 or -1.
            float score = GroundDistance(waypoint->Position(), context.Player->Position()) - GetDistanceTo(*waypoint);
            if (waypoint == _lastReachedWaypoint.Get()) {
                score -= kReachedPenalty * std::abs(score);
            } else if (waypoint == context.Target.Get()) {
                score += kTargetBonus * std::abs(score);
            }
            scored.push_back({score, waypoint});
        }
    }
    // Highest score first; waypoints with equal scores keep the order of the scene data.
    std::ranges::stable_sort(scored, std::greater<>(), &Scored::score);
    std::vector<engine::Object*> ranked;
    ranked.reserve(scored.size());
    for (const Scored& entry : scored) {
        ranked.push_back(entry.waypoint);
    }
    return ranked;
}

engine::Object* Avoid::GetBestWaypoint() const {
    const std::vector<engine::Object*> ranked = RankWaypoints();
    // Happens without a player or without waypoints; the target then becomes null and the bot gets
    // no new direction.
    if (ranked.empty()) {
        return nullptr;
    }
    const int choices = static_cast<int>(std::min(ranked.size(), kChoices));
    return ranked[static_cast<std::size_t>(engine::Random().Range(0, choices))];
}

void Avoid::CheckAndCacheWaypoint() {
    const AIContext& context = Context();
    if (context.Target && GetDistanceTo(*context.Target) <= context.Agent().GetStats().ReachingDistance) {
        // From the next ranking on, this waypoint takes the penalty, which sends the bot elsewhere
        // instead of leaving it standing there.
        _lastReachedWaypoint = context.Target;
    }
}

// Written every update, so a player that is gone also empties the target.
void Chase::OnStateUpdated() {
    if (HasStateMachine()) {
        Context().Target = Context().Player;
    }
}

} // namespace quendrix::coinrush::bot_ai
