#pragma once

#include <utility>

#include "characters/boids/steering.h"

namespace quendrix::engine {
struct Field;
class Fields;
} // namespace quendrix::engine

namespace quendrix::characters {

struct BoidContext;

enum class Behaviours {
    RunToBall,
    RunToBaller,
    CloseTheGap,
    AttackToSupporter,
    GivePass,
    TakeShot,
    RunWithBaller,
    RunToGoal,
    RequestPass,
    AttackToCloseEnemy,
    Celebration,
    SlideToEnemy,
};

struct ChancedBehaviour {
    /// The alternative runs when a roll of 0 to 99 lies strictly between these two.
    std::pair<int, int> AlternativeWhen;
    Behaviours Default{};
    Behaviours Alternative{};

    /// Rolls anew at every call, so at every steering turn.
    Behaviours Pick() const;
};

/// One behaviour's name, or `{default, alternative, alternativeWhen}`.
void Decode(const engine::Field& field, ChancedBehaviour& behaviour);

/// What the boid of one place in the lineup does in each situation.
class BoidBehaviourConfig {
public:
    using Method = RuleSetResult (*)(const AIBrain& brain, IBoid& boid);

    void Describe(engine::Fields& fields);

    /// For a value that is no behaviour, one that leaves the boid to run on.
    static Method GetCalculationMethod(Behaviours behaviour);
    /// The entry for the situation. A loose ball in critical range is run to, whatever the table says.
    Behaviours Choose(const BoidContext& situation, bool celebrating) const;

private:
    Behaviours ForAttacker(const BoidContext& situation) const;
    Behaviours ForSupporter(const BoidContext& situation) const;
    Behaviours ForDefender(const BoidContext& situation) const;

    Behaviours _attackerInBox{};
    ChancedBehaviour _attackerOnOpponentSide;
    ChancedBehaviour _attackerOnFriendlySide;
    Behaviours _supporterInBox{};
    Behaviours _supporterOnOpponentSide{};
    Behaviours _supporterOnFriendlySide{};
    Behaviours _generalDefender{};
    Behaviours _defenderInMarkingRange{};
    Behaviours _defenderInCriticalRange{};
    Behaviours _neutralBehaviour{};
    Behaviours _celebrationBehaviour{};
};

} // namespace quendrix::characters
