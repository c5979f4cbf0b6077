/*
 * Runs a match to its end with a Referee looking on and, if asked, a ScriptedPlayer at the
 * pointer. The condition given to WaitFor does the work of each frame.
 */
#include "support/game/refereed_test.h"

#include "match/match_controller.h"
#include "support/game/scripted_player.h"

namespace quendrix::support {

void RefereedTest::Settings(std::string_view json) {
    const engine::Json settings = engine::Json::Parse(json);
    for (const auto& [key, value] : settings.AsObject()) {
        Setting(key, value);
    }
}

MatchReport RefereedTest::PlayRefereed(Human human, const std::function<void()>& afterFrame) {
    constexpr double kLongestMatch = 600;
    Referee referee(Match());
    ScriptedPlayer player(Options().seed);
    const auto watchAndPlay = [&] {
        // The referee looks before the player queues its next pointer move, so it judges the frame
        // as it was played.
        referee.Watch();
        if (afterFrame) {
            afterFrame();
        }
        if (human == Human::Scripted) {
            player.Step();
        }
        return Match().State() == match::GameState::Over;
    };
    WaitFor("the end of the match", watchAndPlay, kLongestMatch);
    return referee.Report();
}

} // namespace quendrix::support
