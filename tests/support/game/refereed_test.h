#pragma once

#include "support/game/game_test.h"
#include "support/game/referee.h"

namespace quendrix::support {

/// Plays matches of the real game under a `Referee`.
class RefereedTest : public GameTest {
public:
    enum class Human { Scripted, Absent };

    /// Adds each member of a JSON object to the remote settings.
    void Settings(std::string_view json);
    /// From the kick-off until the match is over. `afterFrame` may look, but must not touch.
    MatchReport PlayRefereed(Human human, const std::function<void()>& afterFrame = {});
};

} // namespace quendrix::support
