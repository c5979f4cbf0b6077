#pragma once

#include <vector>

#include "foundation/singletons/singleton_behaviour.h"

namespace quendrix::coinrush {

/// The waypoints over the field along which the bots of a run flee.
class CoinRushSceneData final : public foundation::SingletonBehaviour<CoinRushSceneData> {
public:
    void Describe(engine::Fields& fields) override;

    /// Empty when the scene has none.
    static std::vector<engine::Object*> GetWaypoints();
    /// What the bots treat as the player: the running run's player character, or in a scene without a scene
    /// controller the stand-in. May be null.
    static engine::Object* GetPlayer();

private:
    std::vector<engine::Ref<engine::Object>> _waypoints;
    engine::Ref<engine::Object> _mockPlayer;
};

} // namespace quendrix::coinrush
