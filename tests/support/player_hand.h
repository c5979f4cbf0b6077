#pragma once

#include <functional>
#include <string>

#include "engine/ui/input/input.h"

namespace quendrix::support {

/// Works the interface as a player does: through the input queue and real hit-testing. What cannot be done throws,
/// which fails the test with the reason.
///
///     PlayerHand hand{[this] { RunFrames(); }};
///     hand.Tap("MainMenuPanel/Play");
class PlayerHand {
public:
    /// Each gesture runs at least one frame.
    explicit PlayerHand(std::function<void()> runFrame) : _runFrame(std::move(runFrame)) {}

    /// The one active object of this name. "Shop/Buy" is a Buy anywhere below a Shop.
    static engine::Object& Find(std::string_view path);
    /// Whether there is any such object.
    static bool IsShown(std::string_view path);
    /// Whether there is exactly one such object and a tap on its middle would reach it.
    static bool CanTap(std::string_view path);
    /// Whether a tap on the element's middle would reach it.
    static bool CanReach(engine::Object& element);
    /// In screen pixels.
    static engine::Vec2 CenterOf(engine::Object& element);

    /// These press the element's middle, and throw when that is off the screen or covered.
    void Tap(std::string_view path) { Tap(Find(path)); }
    void Tap(engine::Object& element);
    void Press(std::string_view path) { Press(Find(path)); }
    void Press(engine::Object& element);

    /// These take screen pixels, whatever lies there.
    void TapAt(const engine::Vec2& point);
    void PressAt(const engine::Vec2& point);
    void MoveBy(const engine::Vec2& distance, int frames = 1);
    void Release();

    /// Presses the element, moves evenly and lets go.
    void Drag(std::string_view path, const engine::Vec2& distance, int frames = 10);
    void Wheel(std::string_view path, float notches);
    void Type(std::string text);
    void PressKey(engine::Key key);

private:
    std::function<void()> _runFrame;
};

} // namespace quendrix::support
