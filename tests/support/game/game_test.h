#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/options.h"
#include "engine/json/json.h"
#include "match/match_types.h"
#include "player/player_data.h"
#include "support/engine_test.h"
#include "support/player_hand.h"
#include "support/server/test_server.h"
#include "support/test_paths.h"

namespace quendrix::app {
class Game;
}
namespace quendrix::desktop {
class Offscreen;
}
namespace quendrix::engine {
struct Picture;
}
namespace quendrix::match {
class MatchController;
}

namespace quendrix::support {

/// Plays the real game with no window, on a virtual clock, against the stand-in server. Whatever does not come about
/// in time throws, which fails the test with the reason. So do an exception that escapes from a callback, and a term
/// without a text. The fixture can own subscriptions: `event.Subscribe(this, [&] { ... })`.
class GameTest : public ::testing::Test, public LogWatcher, public FrameRunner {
public:
    using PlayerData = player::PlayerData;
    using Preset = std::function<void(PlayerData& record)>;

    GameTest();
    ~GameTest() override;

    // Starting and stopping

    /// A remote setting for the starts to come. "gameSettings" takes an object of the server's own switches.
    void Setting(const std::string& key, engine::Json value);
    /// For the starts to come: `offline`, `seed`, `culture`.
    app::Options& Options() { return _options; }
    TestServer& Server() { return _server; }

    /// Starts the game on the data that it last left, and runs no frame. The preset changes the record as soon as it is
    /// loaded, before any feature is initialised; only the menu's first stadium and figures have been made by then.
    void Start(const Preset& preset = {});
    /// The same, and on to the main menu.
    void Launch(const Preset& preset = {});
    void Quit();
    /// Ends the game without a word to it.
    void Crash();
    /// Quits and launches.
    void Restart();
    engine::Application& App() override;
    static PlayerData& Record() { return PlayerData::Instance(); }

    // Screens

    /// The content type on show, or "".
    static std::string Panel();
    static std::string Popup();
    static std::string Overlay();
    /// These wait until the screen is on show; for "", until none is.
    void WaitForPanel(std::string_view contentType, double maxSeconds = 20);
    void WaitForPopup(std::string_view contentType, double maxSeconds = 20);
    void WaitForOverlay(std::string_view contentType, double maxSeconds = 20);
    /// Either of the two main menus.
    void WaitForMenu();
    void WaitFor(std::string_view what, const std::function<bool()>& condition, double maxSeconds = 20);

    /// Waits until the element can be reached, takes taps and stands still, then taps it. "Shop/Buy" is a Buy below a
    /// Shop.
    void Tap(std::string_view path, double maxSeconds = 15);
    /// For drags, typing and keys.
    PlayerHand& Hand() { return _hand; }
    /// Of the one active label of that path.
    static std::string Text(std::string_view path);

    static bool IsShown(std::string_view path) { return PlayerHand::IsShown(path); }

    /// These tap a rewarded button, see its video to the end or close it early, and run until the button has reported.
    void WatchVideo(std::string_view button);
    void AbortVideo(std::string_view button);
    /// For a video that has been asked for.
    void FinishVideo();

    // Matches

    /// Taps the menu's Play and waits for the kick-off. A player without a country team is given one first.
    void KickOff();
    /// For a match that was asked for in another way.
    void WaitForKickOff();
    /// The latest match.
    static match::MatchController& Match();

    /// Puts the ball into a goal as a shot of that side's first character, and runs until the goal has counted.
    void Score(match::Side side);
    /// These four run until the match has ended and is counted in the record; the panels follow.
    void Win();
    void Lose();
    /// Keeps the ball out of reach until the time is up.
    void Draw();
    /// Leaves the pointer to a `ScriptedPlayer`.
    match::MatchResultType PlayMatch();

    // Pictures

    engine::Picture Capture();
    /// Draws <name>.png into the folder that QUENDRIX_PICTURES names; without that variable, does nothing.
    void Snapshot(const std::string& name);

protected:
    /// Runs before each start loads its scene: the place to provide a service of the test's own.
    virtual void BeforeStart() {}

private:
    /// Calls `eachFrame` before every frame until the running match has ended.
    void PlayOut(const std::function<void()>& eachFrame, double frameTime = kFrameTime);

    TemporaryDirectory _dataDirectory;
    app::Options _options;
    engine::Json _settings = engine::Json::Object();
    TestServer _server;
    PlayerHand _hand{[this] { RunFrames(); }};
    int _matchesStarted = 0;
    int _matchesEnded = 0;
    std::unique_ptr<app::Game> _game;
    std::unique_ptr<desktop::Offscreen> _offscreen;
};

} // namespace quendrix::support
