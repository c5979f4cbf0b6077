#pragma once

#include <functional>

#include "match/match_types.h"

namespace quendrix::match {
class MatchController;
struct MatchStatistics;
} // namespace quendrix::match

namespace quendrix::characters {

class CharacterBehaviour;

/// Everything that a character does in a match. Its driver starts from the defaults and replaces some entries, mostly
/// with ones that call the default and add to it; `engine::Bind` those that use the driver.
struct CharacterActions {
    /// Binds every entry to the character's default handler.
    explicit CharacterActions(CharacterBehaviour& character);

    std::function<void(match::MatchController&)> Initialize;
    std::function<void()> Update;
    std::function<void()> FixedUpdate;
    /// The scorer is null when nobody had touched the ball.
    std::function<void(match::Side scorerSide, CharacterBehaviour* scorer)> Goal;
    std::function<void()> StartMatch;
    std::function<void(const match::MatchStatistics&)> MatchEnded;
    std::function<bool(bool sliding)> HandleTackle;
    std::function<void()> RecoverFromTackle;
    std::function<void()> Shoot;
    std::function<void()> SlideTackle;
    std::function<void(float power)> CelebratingSlide;
    std::function<float()> TacklePriority;
    std::function<void()> RecoverFromSlide;
    std::function<void()> RecoveredFromTackleInternal;
    std::function<void()> FullyCharged;
    std::function<void()> CatchBall;
    std::function<void()> DropBall;
    std::function<void()> Reset;
    std::function<void()> Dispose;
};

} // namespace quendrix::characters
