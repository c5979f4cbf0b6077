/*
 * Searches the scene anew on each call for the bots' waypoints and for the object they treat as
 * the player, so nothing is cached here.
 */
#include "coinrush/spawning/coin_rush_scene_data.h"

#include "coinrush/characters/coin_rush_character_behaviour.h"
#include "coinrush/coin_rush_controller.h"
#include "match/scene_controller.h"

namespace quendrix::coinrush {

void CoinRushSceneData::Describe(engine::Fields& fields) {
    fields.Required("waypoints", _waypoints);
    fields.Optional("mockPlayer", _mockPlayer);
}

std::vector<engine::Object*> CoinRushSceneData::GetWaypoints() {
    std::vector<engine::Object*> waypoints;
    // Asking for the instance would warn of a scene that has none.
    if (const auto* data = engine::Scene::Find<CoinRushSceneData>()) {
        // Entries that refer to no object are skipped, so the caller gets no null pointers but may
        // get fewer points than were set up.
        for (const auto& waypoint : data->_waypoints) {
            if (waypoint) {
                waypoints.push_back(waypoint.Get());
            }
        }
    }
    return waypoints;
}

engine::Object* CoinRushSceneData::GetPlayer() {
    if (const auto* scene = engine::Scene::Find<match::SceneController>()) {
        const CoinRushController* run = scene->CoinRushController();
        CoinRushCharacterBehaviour* player = run != nullptr ? run->Player() : nullptr;
        return player != nullptr ? &player->GetObject() : nullptr;
    }
    const auto* data = engine::Scene::Find<CoinRushSceneData>();
    return data != nullptr ? data->_mockPlayer.Get() : nullptr;
}

} // namespace quendrix::coinrush
