/*
 * Funnels the change events of many toggles into one event that carries the active toggle and an
 * index.
 */
#include "navigation/tabs/kiv_toggle_group.h"

namespace quendrix::navigation {

void KivToggleGroup::OnLoaded() {
    for (int index = 0; const auto& toggle : _toggleList) {
        Listen(*toggle, [fixed = index++] { return fixed; });
    }
}

void KivToggleGroup::AddToggle(engine::Toggle& toggle) {
    _toggleList.emplace_back(&toggle);
    // The index is looked up at each change, since removals shift it: after toggle 0 of three
    // goes, the last reports 1, and a removed one reports -1.
    Listen(toggle, [this, &toggle] {
        const auto place = std::find(_toggleList.begin(), _toggleList.end(), &toggle);
        return place == _toggleList.end() ? -1 : static_cast<int>(place - _toggleList.begin());
    });
}

void KivToggleGroup::Listen(engine::Toggle& toggle, std::function<int()> index) {
    toggle.SetGroup(this);
    toggle.ValueChanged().Subscribe(this, [this, index = std::move(index)](bool on) {
        // Turning one toggle on turns another off; just the former is passed on.
        if (on) {
            _onChange.Raise(ActiveToggle(), index());
        }
    });
}

void KivToggleGroup::RemoveToggle(int index) {
    GetToggle(index).SetEnabled(false);
    _toggleList.erase(_toggleList.begin() + index);
}

void KivToggleGroup::SelectToggle(int index) {
    SetAllTogglesOff();
    GetObject().GetComponentsInChildren<engine::Toggle>().at(index)->SetOn(true);
    _onChange.Raise(ActiveToggle(), index);
}

} // namespace quendrix::navigation
