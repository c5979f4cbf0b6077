/*
 * Gives the pitch tests short ways to reach the running match and to set up a bare one. The
 * accessors look things up at each call and dereference the result, so they need a launched game,
 * and Ball() needs a ball on the field, which is gone once the result panel shows.
 */
#pragma once

#include "characters/bots/ai_controller.h"
#include "characters/character_behaviour.h"
#include "engine/physics/collider.h"
#include "match/ball/ball_behaviour.h"
#include "match/field/game_field_behaviour.h"
#include "match/match_controller.h"
#include "match/scene_controller.h"
#include "support/game/game_test.h"

namespace quendrix::match {

class PitchTest : public support::GameTest {
protected:
    using Character = characters::CharacterBehaviour;

    static GameFieldBehaviour& Field() { return *SceneController::Instance()->CurrentGameField(); }
    static BallBehaviour& Ball() { return *Field().Ball(); }
    static Character& Home(int index) { return *Match().HomePlayers().at(index); }
    static Character& Away(int index) { return *Match().AwayPlayers().at(index); }
    static Character& Human() { return Home(0); }

    /// Starts a match in which only the human's character is left on the pitch.
    void KickOffAlone() {
        Launch();
        KickOff();
        for (const auto& character : Match().Players()) {
            if (character != &Human()) {
                // Control is dismissed before the character is put away, so that the AI doesn't go
                // on steering it.
                Match().AiController().DismissControl(*character);
                Bench(*character);
            }
        }
    }

    static void Bench(Character& character) {
        // Kinematic, it neither falls nor is pushed while it waits far below the pitch.
        character.Rigidbody().SetKinematic(true);
        character.GetObject().SetPosition({0, -50, 0});
    }

    static void Throw(const engine::Vec3& from, const engine::Vec3& velocity) {
        Ball().GetObject().SetPosition(from);
        Ball().Rigidbody().SetVelocity(velocity);
    }
};

} // namespace quendrix::match
