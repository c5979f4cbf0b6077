/*
 * Finds interface objects by name and drives them with queued pointer, wheel, text and key input.
 * Gestures on an element first check that a hit test at its middle lands on it, and throw
 * otherwise; those on a bare point skip the check. Each input is queued and then a frame is run to
 * deliver it, so the caller's _runFrame must advance the game.
 */
#include "support/player_hand.h"

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/layout/layout.h"
#include "engine/values/strings.h"

namespace quendrix::support {
namespace {

using engine::Input;
using engine::Object;
using engine::Vec2;

// Walks down the tree and drops the first name once it is matched, so Shop/Buy finds a Buy at any
// depth under a Shop. The span is passed by value, which leaves siblings with the full list. An
// inactive object hides its whole subtree. The names must not be empty.
void Collect(Object& object, std::span<const std::string> names, std::vector<Object*>& found) {
    if (!object.IsActiveSelf()) {
        return;
    }
    if (object.Name() == names.front()) {
        if (names.size() == 1) {
            found.push_back(&object);
        } else {
            names = names.subspan(1);
        }
    }
    for (Object* child : object.Children()) {
        Collect(*child, names, found);
    }
}

std::vector<Object*> FindAll(std::string_view path) {
    const std::vector<std::string> names = engine::Split(path, '/');
    std::vector<Object*> found;
    for (Object* root : engine::Scene::Roots()) {
        Collect(*root, names, found);
    }
    return found;
}

/// Why a tap on the element's middle would not reach it; empty when it would.
std::string Obstacle(Object& element) {
    const Vec2 point = PlayerHand::CenterOf(element);
    if (!engine::Canvas::ScreenRect().Contains(engine::Canvas::ScreenToWorld(point))) {
        return fmt::format("it is off the screen, at ({}, {})", point.x, point.y);
    }
    const Object* hit = engine::HitTest(point);
    if (hit == nullptr) {
        return "nothing there stops the pointer";
    }
    // A hit on something inside the element, such as a label on a button, counts as reaching it.
    return hit->IsWithin(element) ? "" : fmt::format("the pointer lands on {}", hit->Path());
}

Vec2 ReachableCenterOf(Object& element) {
    if (const std::string obstacle = Obstacle(element); !obstacle.empty()) {
        throw std::runtime_error(fmt::format("Cannot reach {}: {}", element.Path(), obstacle));
    }
    return PlayerHand::CenterOf(element);
}

} // namespace

Object& PlayerHand::Find(std::string_view path) {
    const std::vector<Object*> found = FindAll(path);
    // Several matches fail as well as none, since picking one would make the test depend on the
    // order of the tree. The message lists the paths, which helps to choose a longer name.
    if (found.size() != 1) {
        std::string message = fmt::format("{} active objects match '{}'", found.size(), path);
        for (const Object* object : found) {
            message += "\n  " + object->Path();
        }
        throw std::runtime_error(message);
    }
    return *found.front();
}

bool PlayerHand::IsShown(std::string_view path) {
    return !FindAll(path).empty();
}

bool PlayerHand::CanTap(std::string_view path) {
    const std::vector<Object*> found = FindAll(path);
    return found.size() == 1 && Obstacle(*found.front()).empty();
}

bool PlayerHand::CanReach(Object& element) {
    return Obstacle(element).empty();
}

Vec2 PlayerHand::CenterOf(Object& element) {
    // Pending layout changes are applied first, else the rectangle could be that of an earlier
    // arrangement.
    engine::Layout::Flush();
    const auto* rect = element.GetComponent<engine::RectTransform>();
    return engine::Canvas::WorldToScreen(rect != nullptr ? rect->WorldRect().Center() : Vec2(element.Position()));
}

void PlayerHand::Tap(Object& element) {
    TapAt(ReachableCenterOf(element));
}

void PlayerHand::Press(Object& element) {
    PressAt(ReachableCenterOf(element));
}

// The press and the release fall in separate frames, so the game sees the pointer held in between.
void PlayerHand::TapAt(const Vec2& point) {
    PressAt(point);
    Release();
}

void PlayerHand::PressAt(const Vec2& point) {
    Input::QueuePointerDown(point);
    _runFrame();
}

void PlayerHand::MoveBy(const Vec2& distance, int frames) {
    const Vec2 start = Input::Pointer().position;
    for (int frame = 1; frame <= frames; ++frame) {
        // Each position is worked out from the start, so rounding does not pile up: a distance of
        // 100 over 10 frames visits 10, 20 and so on to 100. With 0 frames nothing moves.
        Input::QueuePointerMove(start + distance * static_cast<float>(frame) / static_cast<float>(frames));
        _runFrame();
    }
}

void PlayerHand::Release() {
    Input::QueuePointerUp(Input::Pointer().position);
    _runFrame();
}

void PlayerHand::Drag(std::string_view path, const Vec2& distance, int frames) {
    Press(path);
    MoveBy(distance, frames);
    Release();
}

void PlayerHand::Wheel(std::string_view path, float notches) {
    // The pointer is moved over the element in the same frame as the wheel turns, so no press is
    // needed.
    Input::QueuePointerMove(ReachableCenterOf(Find(path)));
    Input::QueueWheel(notches);
    _runFrame();
}

void PlayerHand::Type(std::string text) {
    Input::QueueText(std::move(text));
    _runFrame();
}

void PlayerHand::PressKey(engine::Key key) {
    Input::QueueKey(key);
    _runFrame();
}

} // namespace quendrix::support
