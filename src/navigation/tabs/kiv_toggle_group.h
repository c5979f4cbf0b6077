#pragma once

#include "engine/ui/controls/toggle.h"

namespace quendrix::navigation {

/// A toggle group that reports by index which toggle was turned on.
class KivToggleGroup final : public engine::ToggleGroup {
public:
    void Describe(engine::Fields& fields) override { fields.Optional("toggleList", _toggleList); }

    std::vector<engine::Ref<engine::Toggle>>& ToggleList() { return _toggleList; }
    engine::Toggle& GetToggle(int index) const { return *_toggleList.at(index); }
    void AddToggle(engine::Toggle& toggle);
    /// Disables the toggle. The authored ones go on reporting their first indices.
    void RemoveToggle(int index);

    /// Turns on the toggle at this place among the active children. A listed toggle is reported twice.
    void SelectToggle(int index);
    engine::Event<engine::Toggle*, int>& OnChange() { return _onChange; }

private:
    void OnLoaded() override;
    void Listen(engine::Toggle& toggle, std::function<int()> index);

    std::vector<engine::Ref<engine::Toggle>> _toggleList;
    engine::Event<engine::Toggle*, int> _onChange;
};

} // namespace quendrix::navigation
