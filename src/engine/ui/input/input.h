#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/input/pointer_events.h"

namespace quendrix::engine {

/// `Back` is the device's back key: Escape on a keyboard.
enum class Key { Back, Enter, Backspace, Space, A };

/// A component that typing can go to.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;
    virtual void OnText(const std::string& text) = 0;
    virtual void OnKey(Key key) = 0;
    /// The player pressed elsewhere, the window lost focus, or `Input::SetTextReceiver` named another.
    virtual void OnTypingEnded() = 0;
};

/// The one pointer (mouse or finger) and the keyboard. Whatever shows or drives the game queues what happened, and the
/// next frame delivers it in order, before the updates. A loss of focus releases the pointer without a click.
class Input {
public:
    /// Positions are in screen pixels from the bottom left, and may lie outside the screen.
    static void QueuePointerMove(const Vec2& position);
    static void QueuePointerDown(const Vec2& position);
    static void QueuePointerUp(const Vec2& position);
    /// At the pointer's position; positive away from the player.
    static void QueueWheel(float notches);
    /// UTF-8.
    static void QueueText(std::string text);
    static void QueueKey(Key key);

    /// The pointer as of the last event delivered.
    static const PointerEvent& Pointer();
    /// Whether the key went down in this frame. Keys that went to a text receiver do not count.
    static bool WasKeyPressed(Key key);

    /// Sends typing to a component that is a `TextReceiver`, or with null to none.
    static void SetTextReceiver(Component* receiver);
    static bool IsTyping();
};

} // namespace quendrix::engine
