#include "characters/character_actions.h"

#include "characters/character_behaviour.h"

namespace quendrix::characters {

// The character owns its actions, so these need not watch its lifetime.
CharacterActions::CharacterActions(CharacterBehaviour& character)
    : Initialize(std::bind_front(&CharacterBehaviour::DefaultInitialize, &character)),
      Update(std::bind_front(&CharacterBehaviour::DefaultUpdate, &character)),
      FixedUpdate(std::bind_front(&CharacterBehaviour::DefaultFixedUpdate, &character)),
      Goal(std::bind_front(&CharacterBehaviour::DefaultGoal, &character)),
      StartMatch(std::bind_front(&CharacterBehaviour::DefaultStartMatch, &character)),
      MatchEnded(std::bind_front(&CharacterBehaviour::DefaultMatchEnded, &character)),
      HandleTackle(std::bind_front(&CharacterBehaviour::DefaultTackleHandler, &character)),
      RecoverFromTackle(std::bind_front(&CharacterBehaviour::DefaultRecoverFromTackle, &character)),
      Shoot(std::bind_front(&CharacterBehaviour::DefaultShootHandler, &character)),
      SlideTackle(std::bind_front(&CharacterBehaviour::DefaultSlideTackleHandler, &character)),
      CelebratingSlide(std::bind_front(&CharacterBehaviour::DefaultCelebratingSlideHandler, &character)),
      TacklePriority(std::bind_front(&CharacterBehaviour::DefaultTacklePriorityHandler, &character)),
      RecoverFromSlide(std::bind_front(&CharacterBehaviour::DefaultRecoveredFromSlideHandler, &character)),
      RecoveredFromTackleInternal(
          std::bind_front(&CharacterBehaviour::DefaultRecoveredFromTackleInternalHandler, &character)),
      FullyCharged(std::bind_front(&CharacterBehaviour::DefaultFullyChargedHandler, &character)),
      CatchBall(std::bind_front(&CharacterBehaviour::DefaultCatchBallHandler, &character)),
      DropBall(std::bind_front(&CharacterBehaviour::DefaultDropBallHandler, &character)),
      Reset(std::bind_front(&CharacterBehaviour::DefaultResetHandler, &character)),
      Dispose(std::bind_front(&CharacterBehaviour::DefaultDisposeHandler, &character)) {}

} // namespace quendrix::characters
