#pragma once

#include "engine/scene/template.h"
#include "navigation/tabs/tab_item.h"

namespace quendrix::navigation {

class KivToggleGroup;

struct TabControlEntry {
    engine::Ref<engine::Object> Panel;
    engine::Ref<engine::Toggle> Tab;

    bool operator==(const TabControlEntry&) const = default;
};

/// Builds a row of tabs with a panel for each, and shows the panel of the chosen tab. It needs a `KivToggleGroup` on
/// the tab container, or between that and itself.
class TabControl final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Makes `count` tabs, at least one, and selects the initial one. Gives the `T` of each panel.
    template <class T>
    std::vector<engine::Ref<T>> Initialize(int count, const engine::Template& panelTemplate) {
        Build(count, panelTemplate);
        std::vector<engine::Ref<T>> panels;
        panels.reserve(_entries.size());
        for (const TabControlEntry& entry : _entries) {
            panels.emplace_back(entry.Panel->GetComponent<T>());
        }
        return panels;
    }
    /// Destroys the tabs and panels; the disabled entries stay listed.
    void Clear();

    /// Takes effect a physics step later, in real time. An index past the end means the first tab.
    void SelectTab(int index);
    /// Shows the entry's panel and restyles the tabs at once, leaving the toggles as they are.
    void SelectTab(const TabControlEntry& entry);
    void CloseAll() { SelectTab(TabControlEntry{}); }
    /// The first tab whose toggle is on, or 0.
    int GetActiveTab() const;
    int LastTabIndex() const { return _lastTabIndex; }
    /// Any control selected a tab.
    static engine::Event<>& TabChanged();

    int EntryCount() const { return static_cast<int>(_entries.size()); }
    const std::vector<TabControlEntry>& GetTabControlEntries() const { return _entries; }
    const std::vector<engine::Ref<TabItem>>& GetTabItems() const { return _tabItems; }
    bool TabsVisibility() const { return _tabContainer->IsActiveSelf(); }
    void SetTabsVisibility(bool visible) { _tabContainer->SetActive(visible); }

    void AddEntry(TabControlEntry entry) { _entries.push_back(std::move(entry)); }
    /// Both hide the entry, and ignore an index past the end; a disabled one can come back, as the last.
    void RemoveEntry(int index);
    void DisableEntry(int index);
    void EnableEntry(TabControlEntry entry);
    void EnableAllEntries();

    void AddButtonListener(const TabControlEntry& entry);
    /// Removes every listener of the entry's toggle, whoever added it.
    static void RemoveButtonListener(const TabControlEntry& entry);

private:
    void Build(int count, const engine::Template& panelTemplate);
    KivToggleGroup& ToggleGroup() const;

    engine::Ref<engine::Object> _panelContainer;
    engine::Ref<engine::Object> _tabContainer;
    engine::Template _tabTemplate;
    /// Goes between neighbouring tabs.
    engine::Template _tabBracketTemplate;
    /// -1 means the first.
    int _initialTabIndex = -1;

    std::vector<TabControlEntry> _entries;
    std::vector<TabControlEntry> _disabledEntries;
    std::vector<engine::Ref<TabItem>> _tabItems;
    std::vector<engine::Ref<engine::Object>> _tabSeperators;
    int _lastTabIndex = 0;
};

} // namespace quendrix::navigation
