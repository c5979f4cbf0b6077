#pragma once

#include "engine/ui/controls/selectable.h"

namespace quendrix::engine {

class ToggleGroup;

/// A switch that a click flips. In a group, a click on the one that is on does nothing.
class Toggle final : public Selectable {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return _isOn; }
    /// Turning it on first turns off the others of its group.
    void SetOn(bool on);
    /// Raised by every change, by the player or by code.
    Event<bool>& ValueChanged() { return _valueChanged; }

    ToggleGroup* Group() const { return _group.Get(); }
    /// A toggle that joins while on turns the others off.
    void SetGroup(ToggleGroup* group);

private:
    void OnLoaded() override;
    void OnClicked() override;
    void ShowState() const;

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    std::vector<Ref<Object>> _shownWhenOn;
    std::vector<Ref<Object>> _shownWhenOff;
    Event<bool> _valueChanged;
};

/// Keeps at most one of its toggles on, inactive ones included.
class ToggleGroup : public Component {
public:
    /// The toggle that is on, or null.
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff() { TurnOffAllBut(nullptr); }

private:
    friend class Toggle;

    void TurnOffAllBut(const Toggle* kept);

    std::vector<Ref<Toggle>> _members;
};

} // namespace quendrix::engine
