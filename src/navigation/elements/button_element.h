#pragma once

#include "engine/ui/input/pointer_events.h"
#include "navigation/elements/element_behaviour.h"

namespace quendrix::navigation {

class ElementMasker;

/// The game's button: an element that can also be held non-interactable, as it is while it animates in or out.
///
/// A click is a press that begins on the enabled, interactable button and ends on it, with no loss of interactability
/// in between. While it is disabled its masks show.
class ButtonElement : public ElementBehaviour,
                      public engine::PointerPressHandler,
                      public engine::PointerHoverHandler,
                      public engine::PointerDragHandler {
public:
    using PointerEvent = engine::Event<const engine::PointerEvent&>;

    ButtonElement();

    void Describe(engine::Fields& fields) override;
    void Init() { Initialize(); }

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable, const std::string& key = {}) {
        _lockerInteractable.Switch(interactable, key);
    }
    void ClearInteractableLocks() { _lockerInteractable.Clear(); }

    engine::Event<>& Clicked() { return _clicked; }
    /// Raised after `Clicked`.
    engine::Event<>& CustomAction() { return _customAction; }
    engine::Event<bool>& InteractableStatusChanged() { return _interactableStatusChanged; }

    PointerEvent& PointerDown() { return _down; }
    /// Follows every `PointerDown`, click or not.
    PointerEvent& PointerUp() { return _up; }
    PointerEvent& PointerEnter() { return _enter; }
    PointerEvent& PointerExit() { return _exit; }
    PointerEvent& BeginDrag() { return _beginDrag; }
    PointerEvent& Drag() { return _drag; }
    PointerEvent& EndDrag() { return _endDrag; }

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) final { _beginDrag.Raise(event); }
    void OnDrag(const engine::PointerEvent& event) final { _drag.Raise(event); }
    void OnEndDrag(const engine::PointerEvent& event) final { _endDrag.Raise(event); }

protected:
    void OnDisable() override;
    void Initialize() override;
    void InternalEnable(bool enable) override;
    virtual void InternalInteractable(bool interactable);
    void OnActivationAnimationStart() override;
    void OnActivationAnimationEnd(bool active) override;

private:
    bool TakesPointer() const { return _interactable && IsEnabled(); }

    engine::Ref<ElementMasker> _mask;
    Locker _lockerInteractable;
    bool _interactable = true;
    bool _animating = false;
    bool _pointerDown = false;
    bool _clickCancelled = false;

    engine::Event<> _clicked;
    engine::Event<> _customAction;
    engine::Event<bool> _interactableStatusChanged;
    PointerEvent _down;
    PointerEvent _up;
    PointerEvent _enter;
    PointerEvent _exit;
    PointerEvent _beginDrag;
    PointerEvent _drag;
    PointerEvent _endDrag;
};

/// Where to hang what a button does, whichever kind the object has: a `ButtonElement`'s custom action, or else an
/// engine button's click. Null when it has neither.
engine::Event<>* FindClickAction(const engine::Object& object);

} // namespace quendrix::navigation
