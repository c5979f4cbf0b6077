#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <set>
#include <string>

#include "support/game/game_test.h"

namespace quendrix::soak {

/// Plays the game as a careless player does, on a seed: taps whatever takes taps and whatever lies anywhere, taps
/// twice, drags, leaves the game and comes back, loses the network, changes the calendar and kills or quits the game.
/// The same seed and settings give the same run.
class Monkey {
public:
    Monkey(support::GameTest& game, std::uint64_t seed) : _game(game), _random(seed) {}

    /// Does one thing, and runs the frames that it takes.
    void Act();
    /// The last things done, oldest first, for a report.
    std::string History() const;
    /// The kick-offs and the screens seen so far.
    std::string Summary() const;

    /// From wherever the game stands, taps its way to a kick-off as a player who wants to play would. Returns whether
    /// a match has begun within the game time.
    bool ReachAMatch(double maxSeconds);

    /// The game time that has been played, apart from the clock's jumps.
    double PlayedSeconds() const;

    /// Raised by the game since `Launch`; the monkey keeps it.
    void CountKickOff() { ++_kickOffs; }

private:
    void TapSomeButton(int taps);
    void TapAnywhere(int taps);
    void Drag();
    void Idle();
    void LeaveAndReturn();
    void CutTheNetwork();
    void JumpTheClock();
    void Restart();

    /// The buttons that a tap would reach now, in the order of the scene.
    static std::vector<engine::Object*> TappableButtons();
    engine::Vec2 RandomPoint();
    void TapAt(const engine::Vec2& point, int taps);
    void Note(std::string what);

    support::GameTest& _game;
    std::mt19937_64 _random;
    std::deque<std::string> _history;
    int _kickOffs = 0;
    bool _networkCut = false;
    double _jumpedSeconds = 0;
    std::set<std::string> _seen;
};

} // namespace quendrix::soak
