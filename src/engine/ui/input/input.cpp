/*
 * Queues input reports and delivers them in order in the input phase, to the pointer, the text
 * receiver or the list of pressed keys. That list is rebuilt by each delivery, so WasKeyPressed
 * answers for the latest one only. While a receiver is set, keys go to it and are not listed.
 * Losing the focus drops the queue, cancels the pointer and ends the typing.
 */
#include "engine/ui/input/input.h"

#include "engine/core/application.h"
#include "engine/ui/input/pointer_dispatcher.h"

namespace quendrix::engine {
namespace {

// One queued report. Its kind tells which of the other fields count; a wheel turn, for one,
// carries no position.
struct Happening {
    enum class Kind { Move, Down, Up, Wheel, Text, Key };

    Kind kind;
    Vec2 position;
    float notches = 0;
    std::string text;
    Key key = Key::Back;
};

struct InputState : Tracked {
    InputState() {
        Application::On(Phase::Input).Subscribe(this, &InputState::DeliverQueue);
        Application::FocusChanged().Subscribe(this, &InputState::OnFocusChanged);
    }

    void DeliverQueue() {
        pressedKeys.clear();
        // The queue is emptied before anything is delivered, as a handler may queue more; that
        // waits for the next delivery.
        for (const Happening& happening : std::exchange(queue, {})) {
            Guarded([&] { Deliver(happening); });
        }
    }

    void Deliver(const Happening& happening) {
        switch (happening.kind) {
            case Happening::Kind::Move: pointer.MoveTo(happening.position); break;
            case Happening::Kind::Down:
                // The order matters: the move updates what is hovered, which then decides whether
                // typing ends, and the old field is finished before the press reaches anything
                // new.
                pointer.MoveTo(happening.position);
                EndTypingUnlessHovered();
                pointer.Press();
                break;
            case Happening::Kind::Up:
                pointer.MoveTo(happening.position);
                pointer.Release();
                break;
            case Happening::Kind::Wheel:
                // What lies under a resting pointer may have changed.
                pointer.MoveTo(pointer.Current().position);
                pointer.Wheel(happening.notches);
                break;
            case Happening::Kind::Text:
                if (receiver) {
                    Receiver().OnText(happening.text);
                }
                break;
            case Happening::Kind::Key:
                if (receiver) {
                    Receiver().OnKey(happening.key);
                } else {
                    pressedKeys.push_back(happening.key);
                }
                break;
        }
    }

    void EndTypingUnlessHovered() const {
        // A press on the receiver's object or on anything below it keeps the typing going.
        if (receiver && (pointer.Hovered() == nullptr || !pointer.Hovered()->IsWithin(receiver->GetObject()))) {
            Input::SetTextReceiver(nullptr);
        }
    }

    void OnFocusChanged(bool hasFocus) {
        if (!hasFocus) {
            // A press that is still queued would otherwise never be released.
            queue.clear();
            pointer.Cancel();
            Input::SetTextReceiver(nullptr);
        }
    }

    // Call it only while `receiver` is set. The cast throws if the component is not a
    // TextReceiver.
    TextReceiver& Receiver() const { return dynamic_cast<TextReceiver&>(*receiver); }

    std::vector<Happening> queue;
    PointerDispatcher pointer;
    std::vector<Key> pressedKeys;
    Ref<Component> receiver;
};

void Queue(Happening happening) {
    State<InputState>().queue.push_back(std::move(happening));
}

} // namespace

void Input::QueuePointerMove(const Vec2& position) {
    // A mouse reports many times a frame, and each report would cost a hit test.
    std::vector<Happening>& queue = State<InputState>().queue;
    // Only the newest entry is replaced, so no move jumps over a press: Move, Down, Move, Move is
    // kept as Move, Down, Move.
    if (!queue.empty() && queue.back().kind == Happening::Kind::Move) {
        queue.pop_back();
    }
    Queue({.kind = Happening::Kind::Move, .position = position});
}

void Input::QueuePointerDown(const Vec2& position) {
    Queue({.kind = Happening::Kind::Down, .position = position});
}

void Input::QueuePointerUp(const Vec2& position) {
    Queue({.kind = Happening::Kind::Up, .position = position});
}

void Input::QueueWheel(float notches) {
    Queue({.kind = Happening::Kind::Wheel, .notches = notches});
}

void Input::QueueText(std::string text) {
    Queue({.kind = Happening::Kind::Text, .text = std::move(text)});
}

void Input::QueueKey(Key key) {
    Queue({.kind = Happening::Kind::Key, .key = key});
}

const PointerEvent& Input::Pointer() {
    return State<InputState>().pointer.Current();
}

bool Input::WasKeyPressed(Key key) {
    return std::ranges::count(State<InputState>().pressedKeys, key) > 0;
}

void Input::SetTextReceiver(Component* receiver) {
    // The new receiver is in place before the old one is told, so a handler of OnTypingEnded that
    // asks IsTyping sees the new state, and one that clears the receiver does not end the same
    // typing twice. Setting the current receiver again tells nobody, which lets a field be clicked
    // while it is edited.
    const Ref<Component> previous = std::exchange(State<InputState>().receiver, receiver);
    if (previous && previous != receiver) {
        dynamic_cast<TextReceiver&>(*previous).OnTypingEnded();
    }
}

bool Input::IsTyping() {
    return static_cast<bool>(State<InputState>().receiver);
}

} // namespace quendrix::engine
