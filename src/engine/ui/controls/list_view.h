#pragma once

#include <map>

#include "engine/scene/template.h"
#include "engine/ui/controls/scroll_view.h"

namespace quendrix::engine {

class ListView;

/// The base of the component on the root of a row's template.
class ListCell : public UiElement {
public:
    /// The row that it shows, or -1.
    int DataIndex() const { return _dataIndex; }

private:
    friend class ListView;

    int _dataIndex = -1;
    Template _template;
};

class ListDataSource {
public:
    virtual ~ListDataSource() = default;
    virtual int GetNumberOfCells() const = 0;
    virtual float GetCellViewSize(int dataIndex) const = 0;
    /// Fills and returns a cell from `list.TakeCell`.
    virtual ListCell& GetCellView(ListView& list, int dataIndex) = 0;
};

/// Shows a long list in the `ScrollView` of its object, with cells only for the rows in sight. Cells are as wide as the
/// content. Each is placed once, when its row comes into sight, so it may be moved freely until the next reload.
/// While the list is disabled, only a reload changes its cells.
class ListView final : public UiElement {
public:
    void Describe(Fields& fields) override;

    /// Also reloads, at the fraction that was last asked for.
    void SetDataSource(ListDataSource* source);
    /// Asks the source for everything afresh, and scrolls to `fraction`: 0 is the top and 1 the bottom.
    void ReloadData(float fraction = 0);
    /// Destroys every cell. The list is empty until the next reload.
    void ClearAll();
    /// Stops with the nearest row's edge at the top.
    void Snap();

    /// For the data source: a spare cell made from this template, or a new one.
    ListCell& TakeCell(const Template& cellTemplate);
    template <std::derived_from<ListCell> T>
    T& TakeCell(const Template& cellTemplate) {
        return dynamic_cast<T&>(TakeCell(cellTemplate));
    }

    /// Null for a row that is out of sight.
    ListCell* CellAt(int dataIndex) const;
    /// With no row in sight, the last is below the first.
    int FirstVisibleIndex() const { return _shown.empty() ? 0 : _shown.begin()->first; }
    int LastVisibleIndex() const { return _shown.empty() ? -1 : _shown.rbegin()->first; }

    float Spacing() const { return _spacing; }
    bool IsScrolling() const { return Scroll().IsScrolling(); }
    float LinearVelocity() const { return Scroll().Velocity(); }

private:
    /// Distances down from the top of the content.
    struct Row {
        float top;
        float bottom;
    };

    /// After the scroll view has moved.
    int ExecutionOrder() const override { return 1; }
    void OnLateUpdate() override { ShowRowsInSight(); }

    ScrollView& Scroll() const;
    void ShowRowsInSight();
    void Show(int dataIndex);
    /// Keeps the cells of rows `first` up to but not including `end`.
    void RecycleOutside(int first, int end);

    float _spacing = 0;
    Insets _padding;

    Ref<ListDataSource> _source;
    float _fraction = 0;
    std::vector<Row> _rows;
    std::map<int, Ref<ListCell>> _shown;
    std::vector<Ref<ListCell>> _spare;
};

} // namespace quendrix::engine
