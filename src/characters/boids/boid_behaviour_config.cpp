/*
 * Maps a boid's situation to a steering function in two steps. `Choose` walks from the most
 * pressing case to the least and returns one entry of the table read by `Describe`;
 * `GetCalculationMethod` then turns that entry into a function pointer. The holder's entries for
 * the two sides can roll between two behaviours, while the others are fixed.
 */
#include "characters/boids/boid_behaviour_config.h"

#include "characters/boids/boid.h"
#include "engine/assets/fields.h"
#include "engine/core/random.h"

namespace quendrix::characters {

// Both limits are excluded: with 30 and 60, the rolls 31 to 59 pick the alternative, which is 29
// in 100. Equal limits never pick it, and a lower limit of -1 is needed to let a roll of 0 count.
Behaviours ChancedBehaviour::Pick() const {
    const int roll = engine::Random().Range(0, 100);
    return AlternativeWhen.first < roll && roll < AlternativeWhen.second ? Alternative : Default;
}

void Decode(const engine::Field& field, ChancedBehaviour& behaviour) {
    if (field.IsScalar()) {
        // Assigning the whole struct also sets the limits back to 0 and 0, which no roll lies
        // between, so a bare name always gives the default.
        behaviour = {.Default = field.As<Behaviours>()};
        return;
    }
    engine::Fields fields(field);
    fields.Required("default", behaviour.Default);
    fields.Required("alternative", behaviour.Alternative);
    fields.Required("alternativeWhen", behaviour.AlternativeWhen);
    fields.RefuseUnknown();
}

void BoidBehaviourConfig::Describe(engine::Fields& fields) {
    fields.Required("attackerInBox", _attackerInBox);
    fields.Required("attackerOnOpponentSide", _attackerOnOpponentSide);
    fields.Required("attackerOnFriendlySide", _attackerOnFriendlySide);
    fields.Required("supporterInBox", _supporterInBox);
    fields.Required("supporterOnOpponentSide", _supporterOnOpponentSide);
    fields.Required("supporterOnFriendlySide", _supporterOnFriendlySide);
    fields.Required("generalDefender", _generalDefender);
    fields.Required("defenderInMarkingRange", _defenderInMarkingRange);
    fields.Required("defenderInCriticalRange", _defenderInCriticalRange);
    fields.Required("neutralBehaviour", _neutralBehaviour);
    fields.Required("celebrationBehaviour", _celebrationBehaviour);
}

BoidBehaviourConfig::Method BoidBehaviourConfig::GetCalculationMethod(Behaviours behaviour) {
    using namespace steering;
    // In the order of `Behaviours`.
    static constexpr std::array kMethods{RunToBall,   RunToBaller,        CloseTheGap,   AttackToSupporter,
                                         GivePass,    TakeShot,           RunWithBaller, RunToGoal,
                                         RequestPass, AttackToCloseEnemy, Celebration,   SlideToEnemy};
    // The value is the position in the table, so 4 gives `GivePass`. A new behaviour needs its
    // function at the same place in both lists, or those after it shift. A negative value becomes
    // a huge index and fails the check below.
    const auto index = static_cast<std::size_t>(behaviour);
    if (index < kMethods.size()) {
        return kMethods[index];
    }
    return [](const AIBrain& /*brain*/, IBoid& /*boid*/) { return RuleSetResult{}; };
}

Behaviours BoidBehaviourConfig::Choose(const BoidContext& situation, bool celebrating) const {
    if (celebrating) {
        return _celebrationBehaviour;
    }
    // This comes before the team check because the holder's own team has the ball too; the other
    // way round, a holder would act as a supporter.
    if (situation.HasBall) {
        return ForAttacker(situation);
    }
    if (situation.TeamHasBall) {
        return ForSupporter(situation);
    }
    if (situation.OpponentHasBall) {
        return ForDefender(situation);
    }
    return situation.BallInCriticalRange ? Behaviours::RunToBall : _neutralBehaviour;
}

// The box is asked first, since a position can lie in the box and on that side at once. Outside
// every zone the neutral entry applies.
Behaviours BoidBehaviourConfig::ForAttacker(const BoidContext& situation) const {
    if (situation.InsideOpponentBox) {
        return _attackerInBox;
    }
    if (situation.InsideOpponentSide) {
        return _attackerOnOpponentSide.Pick();
    }
    return situation.InsideFriendlySide ? _attackerOnFriendlySide.Pick() : _neutralBehaviour;
}

Behaviours BoidBehaviourConfig::ForSupporter(const BoidContext& situation) const {
    if (situation.InsideOpponentBox) {
        return _supporterInBox;
    }
    if (situation.InsideOpponentSide) {
        return _supporterOnOpponentSide;
    }
    return situation.InsideFriendlySide ? _supporterOnFriendlySide : _neutralBehaviour;
}

Behaviours BoidBehaviourConfig::ForDefender(const BoidContext& situation) const {
    // The critical range goes first because a ball that near is usually in marking range as well.
    // With distances of 3 and 8, a ball ahead at 2 sets both flags and one at 5 only the second.
    if (situation.BallInCriticalRange) {
        return _defenderInCriticalRange;
    }
    return situation.BallInMarkingRange ? _defenderInMarkingRange : _generalDefender;
}

} // namespace quendrix::characters
