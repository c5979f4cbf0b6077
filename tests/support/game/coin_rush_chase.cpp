/*
 * Helps a test chase bots in a coin rush run: one function picks the closest bot still standing,
 * the other turns the direction to it into a thumb position. Calling both again as the characters
 * move keeps the drag on target.
 */
#include "support/game/coin_rush_chase.h"

#include "coinrush/bot_ai/coin_rush_agent_controller.h"
#include "coinrush/characters/coin_rush_character_behaviour.h"
#include "coinrush/coin_rush_controller.h"
#include "coinrush/spawning/coin_rush_spawn_controller.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace quendrix::support {

using coinrush::CoinRushCharacterBehaviour;
using engine::Vec2;
using engine::Vec3;

const CoinRushCharacterBehaviour* NearestStandingBot(const coinrush::CoinRushController& run,
                                                     const CoinRushCharacterBehaviour& player) {
    const CoinRushCharacterBehaviour* nearest = nullptr;
    float best = 1e9F;
    for (const auto& bot : run.SpawnController().Bots()) {
        // Empty handles are skipped before they are dereferenced; inactive and knocked-out bots
        // are no prey.
        if (!bot || !bot->GetObject().IsActiveInHierarchy() ||
            bot->GetComponent<coinrush::CoinRushAgentController>()->IsKnockedOut()) {
            continue;
        }
        const float distance = glm::distance(bot->GetObject().Position(), player.GetObject().Position());
        if (distance < best) {
            best = distance;
            nearest = bot.Get();
        }
    }
    return nearest;
}

Vec2 DragTowards(const Vec2& press, const CoinRushCharacterBehaviour& player, const CoinRushCharacterBehaviour& prey) {
    const engine::Object& camera = engine::Camera::Main()->GetObject();
    // Dropping the height keeps the direction on the ground, so a difference in height does not
    // shorten the drag.
    const Vec3 way = engine::Normalized(engine::WithY(prey.GetObject().Position() - player.GetObject().Position(), 0));
    const Vec3 ahead = engine::Normalized(engine::WithY(camera.Forward(), 0));
    const Vec2 onScreen(glm::dot(way, camera.Right()), glm::dot(way, ahead));
    // Both axes scale with the width: on a screen 1000 wide, prey straight ahead puts the thumb
    // 200 above the press.
    return press + onScreen * 0.2F * engine::Screen::Size().x;
}

} // namespace quendrix::support
