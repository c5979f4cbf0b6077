/*
 * Instantiates tabs and panels in pairs and keeps each pair as an entry. A toggle that turns on
 * calls SelectTab with its entry, which walks the whole list, showing that panel and hiding the
 * others. Selection by index is deferred and then sets the toggle as well. Entries can be taken
 * out of the list, parked as disabled and appended again, so an index is valid just until the list
 * changes.
 */
#include "navigation/tabs/tab_control.h"

#include "engine/core/state.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "navigation/tabs/kiv_toggle_group.h"

namespace quendrix::navigation {
namespace {

// One event serves all controls, so a listener cannot tell from it which control changed.
struct Statics {
    engine::Event<> tabChanged;
};

void Show(const TabControlEntry& entry, bool shown) {
    entry.Panel->SetActive(shown);
    entry.Tab->GetObject().SetActive(shown);
}

/// It is switched off too, or it would be laid out and counted among the new tabs until the frame ends.
void Discard(engine::Object& object) {
    object.SetActive(false);
    object.Destroy();
}

} // namespace

engine::Event<>& TabControl::TabChanged() {
    return engine::State<Statics>().tabChanged;
}

void TabControl::Describe(engine::Fields& fields) {
    fields.Required("panelContainer", _panelContainer);
    fields.Required("tabContainer", _tabContainer);
    fields.Required("tabTemplate", _tabTemplate);
    fields.Required("tabBracketTemplate", _tabBracketTemplate);
    fields.Optional("initialTabIndex", _initialTabIndex);
}

KivToggleGroup& TabControl::ToggleGroup() const {
    return *engine::Ref<KivToggleGroup>(_tabContainer->GetComponentInParent<KivToggleGroup>());
}

void TabControl::Build(int count, const engine::Template& panelTemplate) {
    _tabItems.clear();
    _tabSeperators.clear();
    _entries.clear();
    for (int index = 0; index < count; ++index) {
        auto& tab = _tabTemplate.Instantiate<TabItem>(_tabContainer.Get());
        const TabControlEntry entry{&panelTemplate.Instantiate(_panelContainer.Get()), &tab.Toggle()};
        // Separators go between tabs, so three tabs get two.
        if (index < count - 1) {
            _tabSeperators.emplace_back(&_tabBracketTemplate.Instantiate(_tabContainer.Get()));
        }
        ToggleGroup().AddToggle(*entry.Tab);
        _tabItems.emplace_back(&tab);
        AddButtonListener(entry);
        AddEntry(entry);
    }
    // The default of -1 becomes 0 here. With a count of 0 there is no entry and at() throws.
    SelectTab(_entries.at(std::max(_initialTabIndex, 0)));
}

void TabControl::Clear() {
    ToggleGroup().ToggleList().clear();
    for (const auto& separator : std::exchange(_tabSeperators, {})) {
        Discard(*separator);
    }
    for (const auto& tab : std::exchange(_tabItems, {})) {
        Discard(tab->GetObject());
    }
    for (const TabControlEntry& entry : std::exchange(_entries, {})) {
        // The toggle can still be reached although its tab was discarded above, because
        // destruction waits for the end of the frame.
        RemoveButtonListener(entry);
        Discard(*entry.Panel);
    }
}

void TabControl::SelectTab(int index) {
    foundation::CoroutineController::DoAfterFixedUpdate(
        engine::Bind(this, [this, chosen = index < EntryCount() ? index : 0] {
            // Entries may have gone since the call. With three tabs, an index of 5 has become 0 by
            // now, but a 2 whose entry was removed meanwhile selects nothing.
            if (chosen < EntryCount()) {
                SelectTab(_entries.at(chosen));
                ToggleGroup().SelectToggle(chosen);
            }
        }));
}

void TabControl::SelectTab(const TabControlEntry& entry) {
    for (int index = 0; index < EntryCount(); ++index) {
        // A copy, so that a TabChanged listener that alters the list does not change the pair
        // being handled.
        const TabControlEntry other = _entries[index];
        if (!other.Panel || !other.Tab) {
            continue;
        }
        // CloseAll passes an empty entry, which no complete pair equals: every panel is hidden, no
        // event is raised and the last index stays.
        const bool selected = other == entry;
        if (selected) {
            // Stored before the event, so that listeners read the new index. The new panel itself
            // is shown after they return.
            _lastTabIndex = index;
            TabChanged().Raise();
        }
        other.Panel->SetActive(selected);
        engine::Ref<TabItem>(other.Tab->GetComponent<TabItem>())->ChangeState(selected);
    }
}

int TabControl::GetActiveTab() const {
    const auto active = std::ranges::find_if(_entries, [](const TabControlEntry& entry) { return entry.Tab->IsOn(); });
    return active == _entries.end() ? 0 : static_cast<int>(active - _entries.begin());
}

void TabControl::RemoveEntry(int index) {
    if (index < EntryCount()) {
        Show(_entries.at(index), false);
        // Later entries move down by one, while the list of tab items keeps its length, so indices
        // no longer match between the two.
        _entries.erase(_entries.begin() + index);
    }
}

void TabControl::DisableEntry(int index) {
    if (index < EntryCount()) {
        _disabledEntries.push_back(_entries.at(index));
        RemoveEntry(index);
    }
}

// Taken by value: EnableAllEntries passes the front of the very list that the erase below changes.
void TabControl::EnableEntry(TabControlEntry entry) {
    std::erase(_disabledEntries, entry);
    Show(entry, true);
    AddEntry(std::move(entry));
}

void TabControl::EnableAllEntries() {
    // Ends because each call erases the front entry from the list.
    while (!_disabledEntries.empty()) {
        EnableEntry(_disabledEntries.front());
    }
}

void TabControl::AddButtonListener(const TabControlEntry& entry) {
    entry.Tab->ValueChanged().Subscribe(this, [this, entry](bool on) {
        if (on) {
            SelectTab(entry);
        }
    });
}

void TabControl::RemoveButtonListener(const TabControlEntry& entry) {
    entry.Tab->ValueChanged().Clear();
}

} // namespace quendrix::navigation
