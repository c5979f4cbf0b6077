/*
 * Implements the fixture that runs the whole game for a test: starting and ending it, reading the
 * screens, waiting, tapping and taking pictures. Settings and options gathered beforehand feed the
 * next start, which creates a new game on the same data directory and clock. Waiting runs frames
 * until a condition holds and throws otherwise, naming the screens on show. Screen queries go
 * through the navigation singletons and need a running game.
 */
#include "support/game/game_test.h"

#include <cstdlib>

#include <fmt/format.h>

#include "app/game.h"
#include "desktop/window/offscreen.h"
#include "engine/render/picture.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "match/match_controller.h"
#include "navigation/elements/button_element.h"
#include "navigation/nav.h"

namespace quendrix::support {
namespace {

using navigation::ContentTypes;
using navigation::Nav;

std::string ShownBy(const navigation::ContentManagerBase& manager) {
    return manager.ActiveParams() ? manager.ActiveParams()->ContentType : "";
}

/// A button that is disabled or still popping in can be reached, but ignores the pointer.
bool TakesTaps(std::string_view path) {
    if (!PlayerHand::CanTap(path)) {
        return false;
    }
    const auto* button = PlayerHand::Find(path).GetComponent<navigation::ButtonElement>();
    // An element without a ButtonElement has no state to check, so being reachable is enough.
    return button == nullptr || (button->IsInteractable() && button->IsEnabled());
}

} // namespace

GameTest::GameTest() {
    _options.dataDirectory = _dataDirectory.Path();
    _options.assetRoots = GameAssetRoots();
    // A fixed seed makes runs repeatable; a test can choose another through Options() before it
    // starts the game.
    _options.seed = 1;
}

GameTest::~GameTest() {
    // Also runs the checks made at the end of a game for tests that do not quit themselves. It
    // does nothing if the game has already ended.
    Quit();
}

void GameTest::Setting(const std::string& key, engine::Json value) {
    // Settings accumulate: the whole object is sent again after each change, so earlier keys stay
    // in force.
    _settings.Set(key, std::move(value));
    _server.SetSettings(_settings.ToString());
}

void GameTest::Start(const Preset& preset) {
    _game = std::make_unique<app::Game>(_options, _clock);
    // The subscriptions are made between constructing the game and starting it, so that messages
    // and matches from the start itself are seen too.
    Watch();
    engine::Log::MessageLogged().Subscribe(this, [](engine::LogChannel, std::string_view message) {
        // How the game reports an exception that it caught itself.
        EXPECT_FALSE(message.starts_with("CRASH")) << message;
    });
    // Both counts begin afresh with each game. A match cut off by a crash would otherwise leave
    // started ahead of ended, and the next wait for a kick-off would return at once.
    _matchesStarted = _matchesEnded = 0;
    match::MatchController::MatchStarted().Subscribe(this, [this] { ++_matchesStarted; });
    match::MatchController::MatchEnded().Subscribe(this, [this] { ++_matchesEnded; });
    _server.Connect();
    BeforeStart();
    _game->Start();
    if (preset) {
        preset(Record());
    }
}

void GameTest::Launch(const Preset& preset) {
    Start(preset);
    WaitForMenu();
}

void GameTest::Quit() {
    if (_game) {
        App().Quit();
        Crash();
    }
}

void GameTest::Crash() {
    // Read while the game still exists, because the terms belong to its running state. Quit()
    // passes through here too, so both ways of ending a game make this check.
    EXPECT_THAT(engine::Localization::MissingTerms(), ::testing::IsEmpty()) << "These terms have no text";
    // The offscreen target goes before the game whose frames it captures.
    _offscreen.reset();
    _game.reset();
}

void GameTest::Restart() {
    Quit();
    Launch();
}

engine::Application& GameTest::App() {
    if (!_game) {
        throw std::logic_error("The game has not been started");
    }
    return _game->Application();
}

std::string GameTest::Panel() {
    return ShownBy(*Nav::Panel());
}

std::string GameTest::Popup() {
    return ShownBy(*Nav::Popup());
}

std::string GameTest::Overlay() {
    return ShownBy(*Nav::Overlay());
}

void GameTest::WaitFor(std::string_view what, const std::function<bool()>& condition, double maxSeconds) {
    if (!RunUntil(condition, maxSeconds)) {
        throw std::runtime_error(fmt::format("Waited {} s for {}; on show: panel '{}', popup '{}', overlay '{}'",
                                             maxSeconds, what, Panel(), Popup(), Overlay()));
    }
}

void GameTest::WaitForPanel(std::string_view contentType, double maxSeconds) {
    WaitFor(
        fmt::format("the panel '{}'", contentType), [&] { return Panel() == contentType; }, maxSeconds);
}

void GameTest::WaitForPopup(std::string_view contentType, double maxSeconds) {
    WaitFor(
        fmt::format("the popup '{}'", contentType), [&] { return Popup() == contentType; }, maxSeconds);
}

void GameTest::WaitForOverlay(std::string_view contentType, double maxSeconds) {
    WaitFor(
        fmt::format("the overlay '{}'", contentType), [&] { return Overlay() == contentType; }, maxSeconds);
}

void GameTest::WaitForMenu() {
    // Starting up gets 60 s of game time instead of the usual 20.
    WaitFor(
        "the main menu",
        [] { return Panel() == ContentTypes::MainMenuPanel || Panel() == ContentTypes::NewUpgradeSystemMainMenuPanel; },
        60);
}

void GameTest::Tap(std::string_view path, double maxSeconds) {
    constexpr float kStill = 0.5F;
    // The centre seen at the previous check, or nothing if the element was not ready then. The
    // first check therefore cannot succeed, and becoming unready restarts the comparison.
    std::optional<engine::Vec2> before;
    RunUntil(
        [&] {
            const auto now =
                TakesTaps(path) ? std::optional(PlayerHand::CenterOf(PlayerHand::Find(path))) : std::nullopt;
            const auto previous = std::exchange(before, now);
            // A button sliding 10 units a frame is not tapped yet; once it moves by 0.3, below the
            // 0.5 limit, it counts as still.
            return now && previous && glm::distance(*now, *previous) < kStill;
        },
        maxSeconds);
    // After a wait in vain, this says what is in the way.
    _hand.Tap(path);
}

std::string GameTest::Text(std::string_view path) {
    const auto* label = PlayerHand::Find(path).GetComponentInChildren<engine::Label>();
    if (label == nullptr) {
        throw std::runtime_error(fmt::format("'{}' has no label", path));
    }
    return label->Text();
}

engine::Picture GameTest::Capture() {
    // Created at the first capture and reused until the game ends, so tests without pictures do
    // not pay for it.
    if (!_offscreen) {
        _offscreen = std::make_unique<desktop::Offscreen>();
    }
    return _offscreen->Capture();
}

void GameTest::Snapshot(const std::string& name) {
    if (const char* folder = std::getenv("QUENDRIX_PICTURES")) {
        std::filesystem::create_directories(folder);
        Capture().WritePng(std::filesystem::path(folder) / (name + ".png"));
    }
}

} // namespace quendrix::support
