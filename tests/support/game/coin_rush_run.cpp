/*
 * Brings a game to the offer of a coin rush run and supplies the aiming for playing it. The way
 * there is a real match won from a prepared record, followed by the reward popups and the result
 * panel. Each wait throws on a timeout, so returning means that the offer is on show.
 */
#include "support/game/coin_rush_run.h"

#include "coinrush/bot_ai/coin_rush_agent_controller.h"
#include "coinrush/characters/coin_rush_character_behaviour.h"
#include "coinrush/coin_rush_controller.h"
#include "coinrush/spawning/coin_rush_spawn_controller.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "match/game_controller.h"

namespace quendrix::support {

using coinrush::CoinRushCharacterBehaviour;
using engine::Vec2;
using engine::Vec3;

void WinTheOfferOfARun(GameTest& game, const GameTest::Preset& preset) {
    game.Launch([&](GameTest::PlayerData& record) {
        record.SetLevel(5);
        // One win short of the requirement: if level 5 asks for 4 wins, the record starts with 3,
        // and the match below completes the level.
        record.SetWinCountAtCurrentLevel(match::GameController::Instance()->GetRequiredWinCountForLevel(5) - 1);
        if (preset) {
            preset(record);
        }
    });
    game.KickOff();
    game.Win();
    game.WaitForPanel("GameOverPanel");
    // The level's rewards come first, one popup each.
    game.WaitForPopup("UnlockPopup", 30);
    // Closes up to five reward popups and stops early once another popup, or none, is on show.
    for (int rewards = 0; GameTest::Popup() == "UnlockPopup" && rewards < 5; ++rewards) {
        game.Tap("UnlockPopup/Close");
        // Gives the closed popup time to make way for the next before the loop looks again.
        game.RunFor(1);
    }
    game.WaitForPopup("");
    game.WaitFor(
        "the offer of a run", [] { return GameTest::IsShown("GameOverPanel/CoinRush"); }, 30);
}

const CoinRushCharacterBehaviour* NearestStandingBot(const coinrush::CoinRushController& run,
                                                     const CoinRushCharacterBehaviour& player) {
    const CoinRushCharacterBehaviour* nearest = nullptr;
    // Larger than any distance expected in a run, so the first eligible bot replaces it. If none
    // is eligible, the result stays null.
    float best = 1e9F;
    for (const auto& bot : run.SpawnController().Bots()) {
        if (!bot || !bot->GetObject().IsActiveInHierarchy() ||
            bot->GetComponent<coinrush::CoinRushAgentController>()->IsKnockedOut()) {
            continue;
        }
        const float distance = glm::distance(bot->GetObject().Position(), player.GetObject().Position());
        // On a tie the earlier bot stays: distances 7, 4 and 4 select the second.
        if (distance < best) {
            best = distance;
            nearest = bot.Get();
        }
    }
    return nearest;
}

Vec2 DragTowards(const Vec2& press, const CoinRushCharacterBehaviour& player, const CoinRushCharacterBehaviour& prey) {
    const engine::Object& camera = engine::Camera::Main()->GetObject();
    const Vec3 way = engine::Normalized(engine::WithY(prey.GetObject().Position() - player.GetObject().Position(), 0));
    // The camera looks down at a slant, so its forward axis is flattened and normalised again to
    // measure "ahead" at full length.
    const Vec3 ahead = engine::Normalized(engine::WithY(camera.Forward(), 0));
    const Vec2 onScreen(glm::dot(way, camera.Right()), glm::dot(way, ahead));
    return press + onScreen * 0.2F * engine::Screen::Size().x;
}

} // namespace quendrix::support
