/*
 * Flips a switch and lets its group keep only one on. SetOn stores and shows the state, has the
 * group turn off the others through their own SetOn, and raises its event last, so theirs come
 * first. Turning off never calls on the group, which ends the recursion.
 */
#include "engine/ui/controls/toggle.h"

namespace quendrix::engine {

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional("isOn", _isOn);
    fields.Optional("group", _group);
    fields.Optional("shownWhenOn", _shownWhenOn);
    fields.Optional("shownWhenOff", _shownWhenOff);
}

void Toggle::SetOn(bool on) {
    if (std::exchange(_isOn, on) == on) {
        return;
    }
    ShowState();
    if (on && _group) {
        _group->TurnOffAllBut(this);
    }
    _valueChanged.Raise(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group) {
        // Members that no longer exist are swept out on the way.
        std::erase_if(_group->_members, [&](const Ref<Toggle>& member) { return !member || member == this; });
    }
    _group = group;
    if (group != nullptr) {
        group->_members.emplace_back(this);
        if (_isOn) {
            group->TurnOffAllBut(this);
        }
    }
}

void Toggle::OnLoaded() {
    Selectable::OnLoaded();
    // The authored field names the group but does not join it; SetGroup does. If several toggles
    // are authored on, the last to load stays on.
    SetGroup(_group.Get());
    ShowState();
}

void Toggle::OnClicked() {
    // With a group this is always true, so a click cannot leave the group with none on.
    SetOn(_group || !_isOn);
}

void Toggle::ShowState() const {
    for (const Ref<Object>& object : _shownWhenOn) {
        object->SetActive(_isOn);
    }
    for (const Ref<Object>& object : _shownWhenOff) {
        object->SetActive(!_isOn);
    }
}

Toggle* ToggleGroup::ActiveToggle() const {
    const auto on = std::ranges::find_if(_members, [](const Ref<Toggle>& member) { return member && member->IsOn(); });
    return on != _members.end() ? on->Get() : nullptr;
}

void ToggleGroup::TurnOffAllBut(const Toggle* kept) {
    // A copy, as the toggles' handlers may change the group.
    for (const Ref<Toggle>& member : std::vector(_members)) {
        if (member && member != kept) {
            member->SetOn(false);
        }
    }
}

} // namespace quendrix::engine
