/*
 * Chooses weighted random gestures and carries them out through the test's hand, app, clock and
 * server, logging what it is about to do together with the screens on show. The random draws come
 * from one generator, so their number and order belong to what a seed replays: an added or moved
 * draw changes the rest of the run. `ReachAMatch` instead follows a list of likely buttons and
 * falls back on random ones when stuck. It watches the kick-off count, which the owning test
 * raises from an event while frames run.
 */
#include "soak/monkey.h"

#include <array>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/net/in_process_network.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/selectable.h"
#include "navigation/elements/button_element.h"

namespace quendrix::soak {
namespace {

using engine::Vec2;
using support::GameTest;
using support::PlayerHand;

constexpr std::size_t kHistoryLength = 40;
/// Two taps closer than this are one double tap.
constexpr int kDoubleTapFrames = 6;

// A `ButtonElement` has the last word when there is one: if it is disabled, a `Selectable` on the
// same object that accepts clicks does not make up for it. An object with neither takes no taps.
bool TakesTaps(engine::Object& object) {
    // The game's buttons, and the engine's controls.
    const auto* button = object.GetComponent<navigation::ButtonElement>();
    const auto* selectable = object.GetComponent<engine::Selectable>();
    const bool takes = button != nullptr ? button->IsEnabled() && button->IsInteractable()
                                         : selectable != nullptr && selectable->AcceptsClicks();
    return takes && object.IsActiveInHierarchy() && PlayerHand::CanReach(object);
}

// Null when the current network is not the in-process one; callers check for that before they
// touch the signal.
engine::InProcessNetwork* Network() {
    return dynamic_cast<engine::InProcessNetwork*>(&engine::Network::Current());
}

} // namespace

void Monkey::Act() {
    // Weights of the gestures, in the order of the cases below.
    static constexpr std::array kWeights{40, 14, 6, 18, 14, 2, 2, 2, 1};
    // The weights add up to 99, so a single tap on a button comes up in 40 of 99 turns and a
    // restart in one. A weight appended without a case of its own would fall to `default` and
    // restart the game.
    std::discrete_distribution<int> choice(kWeights.begin(), kWeights.end());
    switch (choice(_random)) {
        case 0: TapSomeButton(1); break;
        case 1: TapAnywhere(1); break;
        case 2:
            if (_random() % 2 == 0) {
                TapSomeButton(2);
            } else {
                TapAnywhere(2);
            }
            break;
        case 3: Drag(); break;
        case 4: Idle(); break;
        case 5: LeaveAndReturn(); break;
        case 6: CutTheNetwork(); break;
        case 7: JumpTheClock(); break;
        default: Restart(); break;
    }
}

std::string Monkey::History() const {
    std::string text;
    // The line break comes first, so the history can be appended straight to a failure message.
    for (const std::string& line : _history) {
        text += "\n  " + line;
    }
    return text;
}

double Monkey::PlayedSeconds() const {
    // The elapsed time is in nanoseconds. With 700 s elapsed, 600 of them from a jump, 100 s count
    // as played, so jumps do not use up a soak's time.
    return static_cast<double>(_game.Clock().Elapsed().count()) / 1e9 - _jumpedSeconds;
}

std::string Monkey::Summary() const {
    return fmt::format("{} kick-offs; seen: {}", _kickOffs, fmt::join(_seen, ", "));
}

// Gestures call this before they act, so the entry names the screens that the gesture met, and it
// is already there if the gesture throws.
void Monkey::Note(std::string what) {
    for (const std::string& screen : {GameTest::Panel(), GameTest::Popup(), GameTest::Overlay()}) {
        if (!screen.empty()) {
            _seen.insert(screen);
        }
    }
    _history.push_back(fmt::format("{:.2f} s: {} (on show: {} {} {})", _game.Clock().Elapsed().count() / 1e9, what,
                                   GameTest::Panel(), GameTest::Popup(), GameTest::Overlay()));
    // One entry is added per call, so dropping one is enough to hold the limit.
    if (_history.size() > kHistoryLength) {
        _history.pop_front();
    }
}

// An object that carries both components is listed twice and so drawn twice as often. The pointers
// are meant for use at once, before further frames can destroy their objects.
std::vector<engine::Object*> Monkey::TappableButtons() {
    std::vector<engine::Object*> found;
    for (auto* button : engine::Scene::FindAll<navigation::ButtonElement>()) {
        if (TakesTaps(button->GetObject())) {
            found.push_back(&button->GetObject());
        }
    }
    for (auto* selectable : engine::Scene::FindAll<engine::Selectable>()) {
        if (TakesTaps(selectable->GetObject())) {
            found.push_back(&selectable->GetObject());
        }
    }
    return found;
}

Vec2 Monkey::RandomPoint() {
    const engine::Rect screen = engine::Canvas::ScreenRect();
    std::uniform_real_distribution<float> x(screen.min.x, screen.max.x);
    std::uniform_real_distribution<float> y(screen.min.y, screen.max.y);
    // Braces evaluate from left to right, so x is drawn before y on any compiler. As arguments of
    // an ordinary call, the order could differ and a seed would not replay alike.
    return engine::Canvas::WorldToScreen({x(_random), y(_random)});
}

void Monkey::TapAt(const Vec2& point, int taps) {
    for (int tap = 0; tap < taps; ++tap) {
        _game.Hand().TapAt(point);
        if (tap + 1 < taps) {
            // Waits 0 to 5 frames, which stays below the double-tap limit of 6. The point is not
            // worked out again, so the second tap lands on the same spot even if the button has
            // moved.
            _game.RunFrames(static_cast<int>(_random() % kDoubleTapFrames));
        }
    }
}

void Monkey::TapSomeButton(int taps) {
    const std::vector<engine::Object*> buttons = TappableButtons();
    // Also keeps the remainder below from dividing by zero.
    if (buttons.empty()) {
        TapAnywhere(taps);
        return;
    }
    engine::Object& button = *buttons[_random() % buttons.size()];
    Note(fmt::format("{} tap(s) on {}", taps, button.Path()));
    TapAt(PlayerHand::CenterOf(button), taps);
}

void Monkey::TapAnywhere(int taps) {
    const Vec2 point = RandomPoint();
    Note(fmt::format("{} tap(s) at ({:.0f}, {:.0f})", taps, point.x, point.y));
    TapAt(point, taps);
}

void Monkey::Drag() {
    const Vec2 start = RandomPoint();
    const Vec2 end = RandomPoint();
    // From 1 to 60 frames, so the movement takes at least one.
    const int frames = 1 + static_cast<int>(_random() % 60);
    Note(fmt::format("drag from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) in {} frames", start.x, start.y, end.x, end.y,
                     frames));
    _game.Hand().PressAt(start);
    _game.Hand().MoveBy(end - start, frames);
    // Now and then the finger rests before it lets go.
    if (_random() % 3 == 0) {
        _game.RunFrames(static_cast<int>(_random() % 90));
    }
    _game.Hand().Release();
}

void Monkey::Idle() {
    const double seconds = std::uniform_real_distribution(0.1, 6.0)(_random);
    Note(fmt::format("wait {:.1f} s", seconds));
    _game.RunFor(seconds);
}

void Monkey::LeaveAndReturn() {
    const bool pause = _random() % 2 == 0;
    const double seconds = std::uniform_real_distribution(0.0, 3.0)(_random);
    Note(fmt::format("leave the game ({}) for {:.1f} s", pause ? "paused" : "unfocused", seconds));
    // Focus goes before the pause and comes back after it, so the return mirrors the departure.
    // Without a pause the game keeps running unfocused for the whole time.
    _game.App().SetFocus(false);
    if (pause) {
        _game.App().SetPaused(true);
    }
    _game.RunFor(seconds);
    if (pause) {
        _game.App().SetPaused(false);
    }
    _game.App().SetFocus(true);
    _game.RunFrames();
}

void Monkey::CutTheNetwork() {
    _networkCut = !_networkCut;
    // Drawn when restoring too, where it changes just the log line. A cut without it leaves the
    // signal up and the server down, so the game believes it is online and gets no answer.
    const bool noSignal = _random() % 2 == 0;
    Note(fmt::format("{} the network{}", _networkCut ? "cut" : "restore", noSignal ? " and the signal" : ""));
    _game.Server().SetDown(_networkCut);
    if (auto* network = Network()) {
        network->SetReachability(_networkCut && noSignal ? engine::NetworkReachability::NotReachable
                                                         : engine::NetworkReachability::ViaLocalArea);
    }
    _game.RunFrames();
}

void Monkey::JumpTheClock() {
    // From a minute back to two days on, as a player who changes the calendar or comes back later.
    static constexpr std::array kJumps{-3600, -60, 60, 600, 3600, 4 * 3600, 26 * 3600, 49 * 3600};
    const int seconds = kJumps[_random() % kJumps.size()];
    // A jump back is not followed by a second draw and can only be set. A jump on is run or set
    // with equal chance.
    const bool elapses = seconds > 0 && _random() % 2 == 0;
    Note(fmt::format("{} the clock by {} s", elapses ? "run" : "set", seconds));
    if (elapses) {
        // Time that passed while the device slept: one long frame.
        _game.Clock().Advance(seconds);
        // Booked here so that `PlayedSeconds` can take it off again; the other branch moves the
        // calendar and books nothing.
        _jumpedSeconds += seconds;
    } else {
        _game.Clock().SetUtcNow(_game.Clock().UtcNow() + std::chrono::seconds(seconds));
    }
    _game.RunFrames();
}

void Monkey::Restart() {
    const bool kill = _random() % 2 == 0;
    Note(kill ? "kill and launch" : "quit and launch");
    if (kill) {
        _game.Crash();
    } else {
        _game.Quit();
    }
    // A new process starts with the device's network as it is.
    _game.Launch();
    // Looked up after the launch, so it is the network now in use. The server is left as it was,
    // but the signal is taken away even if the cut had spared it.
    if (auto* network = Network(); network != nullptr && _networkCut) {
        network->SetReachability(engine::NetworkReachability::NotReachable);
    }
}

bool Monkey::ReachAMatch(double maxSeconds) {
    Note("look for a match");
    if (_networkCut) {
        // This call toggles, so with the network cut it restores both server and signal.
        CutTheNetwork();
    }
    // The buttons that lead on, the likeliest first.
    static constexpr std::array kOnward{
        "Play",  "Confirm", "Countries/brazil", "NextMatch", "Onward", "Continue", "Okay", "Ok",
        "Claim", "Close",   "Decline",          "Later",     "Home",   "Use"};
    // Kick-offs from before this call must not count, so success means that the number has risen
    // above this one.
    const int kickOffs = _kickOffs;
    const double end = _game.Clock().Elapsed().count() / 1e9 + maxSeconds;
    int fruitless = 0;
    int repeats = 0;
    engine::Object* last = nullptr;
    while (_kickOffs == kickOffs && _game.Clock().Elapsed().count() / 1e9 < end) {
        engine::Object* next = nullptr;
        for (const char* name : kOnward) {
            // Play is looked for on the current panel, the other names as they stand. The
            // `string_view` makes this a comparison of text, not of addresses.
            const std::string path = name == std::string_view("Play") ? GameTest::Panel() + "/Play" : name;
            if (PlayerHand::CanTap(path) && TakesTaps(PlayerHand::Find(path))) {
                next = &PlayerHand::Find(path);
                break;
            }
        }
        // A button that leads nowhere after a few taps is not the way.
        if (next != nullptr && next == std::exchange(last, next) && ++repeats % 4 == 0) {
            next = nullptr;
            // The increment below turns -1 into 0, and 0 % 20 is 0, so a random button is tried in
            // this same pass. `repeats` is not reset when the button changes, so it is every
            // fourth repeat overall that ends here. `last` is just compared, so it may point to an
            // object that is gone.
            fruitless = -1;
        }
        // The count rises only in passes without a known button. At 0.5 s a pass, the first random
        // try comes after about 10 s of them.
        if (next == nullptr && ++fruitless % 20 == 0) {
            // Whatever the screen wants, a player would find it by trying.
            const std::vector<engine::Object*> buttons = TappableButtons();
            next = buttons.empty() ? nullptr : buttons[_random() % buttons.size()];
        }
        if (GameTest::Popup() == "EnergyPopup") {
            // Out of energy: come back when it has filled.
            Note("wait an hour for energy");
            // Moves the calendar, not the elapsed time, so the hour is not charged to
            // `maxSeconds`. It is repeated in each pass that finds the popup on show.
            _game.Clock().SetUtcNow(_game.Clock().UtcNow() + std::chrono::hours(1));
        }
        if (next != nullptr) {
            Note(fmt::format("tap {}", next->Path()));
            _game.Hand().Tap(*next);
        }
        // Gives the tap time to work; a match that starts meanwhile raises `_kickOffs`, which ends
        // the loop.
        _game.RunFor(0.5);
    }
    if (_kickOffs == kickOffs) {
        Note(fmt::format("give up; buttons that take taps: {}", TappableButtons().size()));
        _game.Snapshot("soak-stuck");
    }
    return _kickOffs > kickOffs;
}

} // namespace quendrix::soak
