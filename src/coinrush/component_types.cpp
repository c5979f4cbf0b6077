/*
 * Makes the mode's components known to the engine: characters and scene parts in one call, panels,
 * screen elements and the camera in another.
 */
#include "coinrush/component_types.h"

#include "coinrush/bot_ai/coin_rush_agent_controller.h"
#include "coinrush/bot_ai/states.h"
#include "coinrush/characters/coin_rush_character_behaviour.h"
#include "coinrush/characters/coin_rush_character_disposer.h"
#include "coinrush/characters/coin_rush_player_indicator.h"
#include "coinrush/screens/coin_rush_elements.h"
#include "coinrush/screens/coin_rush_panels.h"
#include "coinrush/screens/coin_rush_vs_element.h"
#include "coinrush/spawning/coin_rush_scene_data.h"
#include "engine/animation/state_behaviour.h"
#include "engine/scene/component_types.h"

namespace quendrix::coinrush {

void AddComponentTypes(engine::ComponentTypes& types) {
    types.Add<CoinRushCharacterBehaviour, CoinRushPlayerController, CoinRushAgentController, CoinRushCharacterDisposer,
              DisposalEffect, CoinRushPlayerIndicator, CoinRushCameraTarget, CoinRushSceneData>();
    types.Add<CoinRushPanel, CoinRushOverPanel, CoinRushVsElement, CrEarnedCoinElement, CrRemainingTimeElement,
              CoinRushKnockOutCountElement, CoinRushLevelBarPlaceHolderElement, CoinRushCamera>();
    // State behaviours have a registry of their own, reached through engine state and not through
    // the `types` argument. A new bot state therefore belongs in this list, while a new component
    // belongs in one of the calls above.
    engine::State<engine::StateBehaviourTypes>().Add<bot_ai::Avoid, bot_ai::Chase>();
}

} // namespace quendrix::coinrush
