#pragma once

#include "characters/character_behaviour.h"
#include "engine/physics/collider.h"
#include "match/ball/ball_behaviour.h"
#include "match/contact/collision_resolve_behaviour.h"
#include "match/match_controller.h"
#include "support/game/game_test.h"

namespace quendrix::characters {

/// A real match in which the test puts the footballers and the ball where it needs them.
class StagedMatch : public support::GameTest {
protected:
    /// Kicks off with the ball out of reach, and waits until the bots have woken up.
    void Begin() {
        Launch();
        KickOff();
        HangBall({0, 10, 0});
        RunFor(1.2);
    }

    /// Places 0 and 1 are forwards, the others defenders. `Home(0)` is the human's.
    static CharacterBehaviour& Home(int place) { return *Match().HomePlayers().at(place); }
    static CharacterBehaviour& Away(int place) { return *Match().AwayPlayers().at(place); }
    static engine::Vec3 At(const engine::Component& thing) { return thing.GetObject().Position(); }

    static void Put(CharacterBehaviour& character, const engine::Vec3& position, const engine::Vec3& facing) {
        character.GetObject().SetPosition(position);
        character.GetObject().SetRotation(engine::LookRotation(facing));
    }

    /// Lines up everyone else along a side wall, unable to move.
    static void BenchAllBut(std::initializer_list<const CharacterBehaviour*> actors) {
        float seat = -18;
        for (const auto& character : Match().Players()) {
            if (std::ranges::find(actors, character.Get()) == actors.end()) {
                character->SetCharacterParameters({.ChargeDuration = 1000});
                character->InvalidateConfiguration();
                Put(*character, {-22, 0, seat += 4}, engine::kRight);
            }
        }
    }

    static void HangBall(const engine::Vec3& position) {
        Match().ReleaseBallFromAll();
        Match().LockBall(true);
        Match().Ball()->GetObject().SetPosition(position);
    }

    /// Drops the ball at the character's feet, and waits for the catch.
    void GiveBall(CharacterBehaviour& character) {
        HangBall(At(character) + character.GetObject().Forward() * 0.8F + engine::kUp * 0.4F);
        Match().LockBall(false);
        WaitFor(
            "the catch", [&] { return character.HasBall(); }, 1);
    }
};

} // namespace quendrix::characters
