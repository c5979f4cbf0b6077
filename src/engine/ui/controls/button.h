#pragma once

#include "engine/ui/controls/selectable.h"

namespace quendrix::engine {

class Button final : public Selectable {
public:
    Event<>& Clicked() { return _clicked; }

private:
    void OnClicked() override { _clicked.Raise(); }

    Event<> _clicked;
};

/// Reports the clicks on its object, with no look and no switch of its own.
class EventTrigger final : public Component, public PointerClickHandler {
public:
    Event<const PointerEvent&>& Clicked() { return _clicked; }

    void OnPointerClick(const PointerEvent& event) override { _clicked.Raise(event); }

private:
    Event<const PointerEvent&> _clicked;
};

} // namespace quendrix::engine
