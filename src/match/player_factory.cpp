/*
 * Turns the scene controller's bot template into footballers that know their side and team.
 * CreateTeam calls CreateCharacter once per place and takes pooled objects, while the menu's
 * single figure asks for an unpooled one.
 */
#include "match/player_factory.h"

#include "characters/character_behaviour.h"
#include "foundation/pool/kiv_object_pool_manager.h"
#include "match/scene_controller.h"

namespace quendrix::match {

using characters::CharacterBehaviour;

CharacterBehaviour& PlayerFactory::CreateCharacter(const TeamData& team, Side side, bool pool) {
    const engine::Template& source = SceneController::Instance()->BotPrefab;
    engine::Object& object = pool ? foundation::KivObjectPoolManager::Spawn(source) : source.Instantiate();
    // A spawned object may already carry the behaviour, so one is added only when none is found.
    // Side and team are set again either way, which overwrites those of an earlier use.
    auto* authored = object.GetComponent<CharacterBehaviour>();
    CharacterBehaviour& character = authored != nullptr ? *authored : object.AddComponent<CharacterBehaviour>();
    character.SetSide(side);
    character.SetTeam(team);
    return character;
}

std::vector<engine::Ref<CharacterBehaviour>> PlayerFactory::CreateTeam(const TeamData& team, Side side,
                                                                       bool /*hasPlayer*/, int teamSize) {
    std::vector<engine::Ref<CharacterBehaviour>> characters;
    characters.reserve(teamSize);
    for (int index = 0; index < teamSize; ++index) {
        characters.emplace_back(&CreateCharacter(team, side, /*pool=*/true));
    }
    return characters;
}

} // namespace quendrix::match
