#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "match/match_types.h"

namespace quendrix::characters {
class CharacterBehaviour;
}

namespace quendrix::match {

struct TeamData;

/// Makes every footballer, from the scene controller's `BotPrefab`.
class PlayerFactory {
public:
    static characters::CharacterBehaviour& CreateCharacter(const TeamData& team, Side side, bool pool);
    /// From the pool. Who drives them is decided later, so `hasPlayer` changes nothing.
    static std::vector<engine::Ref<characters::CharacterBehaviour>> CreateTeam(const TeamData& team, Side side,
                                                                               bool hasPlayer, int teamSize);
};

} // namespace quendrix::match
