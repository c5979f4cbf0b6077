#pragma once

#include <vector>

#include "foundation/singletons/singleton_behaviour.h"

namespace quendrix::characters {
class CharacterBehaviour;
}

namespace quendrix::match {

class BallBehaviour;

/// Two characters that ran into each other, in either order.
struct CollisionPair {
    engine::Ref<characters::CharacterBehaviour> Character1;
    engine::Ref<characters::CharacterBehaviour> Character2;

    bool operator==(const CollisionPair& other) const {
        return (Character1 == other.Character1 && Character2 == other.Character2) ||
               (Character1 == other.Character2 && Character2 == other.Character1);
    }
};

/// Settles the contacts that change the game. A touch of the ball is a catch, a steal or a slide kick at once; the
/// characters that met during a frame's physics steps are resolved after its updates, in the order of their reports.
class CollisionResolveBehaviour final : public foundation::SingletonBehaviour<CollisionResolveBehaviour> {
public:
    /// The tackler, and whether it slid.
    static engine::Event<characters::CharacterBehaviour&, bool>& SuccessfulTackle();
    /// From and to; either may be null.
    static engine::Event<characters::CharacterBehaviour*, characters::CharacterBehaviour*, BallBehaviour&>&
    BallTransferred();

    /// No contact is resolved before the one or after the other.
    void RegisterEvents();
    void UnregisterEvents();
    /// Forgets this frame's contacts.
    void Clear();

private:
    void OnLateUpdate() override;

    void OnBallCollidedWithPlayer(engine::Collider& collider, BallBehaviour& ball);
    void OnCharacterCollided(characters::CharacterBehaviour& first, characters::CharacterBehaviour& second);
    void Resolve(characters::CharacterBehaviour& first, characters::CharacterBehaviour& second);

    std::vector<CollisionPair> _collisionPairs;
    std::vector<engine::Ref<characters::CharacterBehaviour>> _receivers;
};

} // namespace quendrix::match
