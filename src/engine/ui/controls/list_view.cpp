#include "engine/ui/controls/list_view.h"

namespace quendrix::engine {

void ListView::Describe(Fields& fields) {
    if (GetComponent<ScrollView>() == nullptr) {
        fields.Fail("a ListView needs a ScrollView on its object");
    }
    fields.Optional("spacing", _spacing);
    fields.Optional("padding", _padding);
}

void ListView::SetDataSource(ListDataSource* source) {
    _source = source;
    ReloadData(_fraction);
}

void ListView::ReloadData(float fraction) {
    _fraction = fraction;
    RecycleOutside(0, 0);
    _rows.clear();
    const int count = _source ? _source->GetNumberOfCells() : 0;
    for (int index = 0; index < count; ++index) {
        const float top = _rows.empty() ? _padding.rightTop.y : _rows.back().bottom + _spacing;
        _rows.push_back({top, top + _source->GetCellViewSize(index)});
    }

    ScrollView& scroll = Scroll();
    scroll.Content().SetHeight(_rows.empty() ? 0 : _rows.back().bottom + _padding.leftBottom.y);
    scroll.SetOffset(fraction * scroll.MaxOffset());
    ShowRowsInSight();
}

void ListView::ClearAll() {
    RecycleOutside(0, 0);
    _rows.clear();
    for (const Ref<ListCell>& cell : std::exchange(_spare, {})) {
        if (cell) {
            cell->GetObject().Destroy();
        }
    }
}

void ListView::Snap() {
    if (_rows.empty()) {
        return;
    }
    const float edge = Scroll().Offset() + _padding.rightTop.y;
    const Row nearest = std::ranges::min(_rows, {}, [&](const Row& row) { return std::abs(row.top - edge); });
    Scroll().SetOffset(nearest.top - _padding.rightTop.y);
}

ListCell& ListView::TakeCell(const Template& cellTemplate) {
    const auto spare = std::ranges::find_if(
        _spare, [&](const Ref<ListCell>& cell) { return cell && cell->_template == cellTemplate; });
    if (spare == _spare.end()) {
        auto& cell = cellTemplate.Instantiate<ListCell>(&Scroll().Content().GetObject());
        cell._template = cellTemplate;
        return cell;
    }
    ListCell& cell = **spare;
    _spare.erase(spare);
    cell.GetObject().SetActive(true);
    return cell;
}

ListCell* ListView::CellAt(int dataIndex) const {
    const auto shown = _shown.find(dataIndex);
    return shown != _shown.end() ? shown->second.Get() : nullptr;
}

ScrollView& ListView::Scroll() const {
    return *GetComponent<ScrollView>();
}

void ListView::ShowRowsInSight() {
    if (!_source) {
        return;
    }
    const float top = Scroll().Offset();
    const float bottom = top + Scroll().Viewport().Height();
    const auto first = static_cast<int>(std::ranges::upper_bound(_rows, top, {}, &Row::bottom) - _rows.begin());
    const auto end = static_cast<int>(std::ranges::lower_bound(_rows, bottom, {}, &Row::top) - _rows.begin());
    RecycleOutside(first, end);
    for (int index = first; index < end; ++index) {
        if (!_shown.contains(index)) {
            Show(index);
        }
    }
}

void ListView::Show(int dataIndex) {
    ListCell& cell = _source->GetCellView(*this, dataIndex);
    cell._dataIndex = dataIndex;
    _shown[dataIndex] = &cell;

    const Row& row = _rows[dataIndex];
    RectTransform& rect = cell.GetRectTransform();
    rect.Drive(AxisX, _padding.leftBottom.x, Scroll().Content().Width() - _padding.Total().x);
    rect.Drive(AxisY, row.top, row.bottom - row.top);
}

void ListView::RecycleOutside(int first, int end) {
    for (auto shown = _shown.begin(); shown != _shown.end();) {
        if (shown->first >= first && shown->first < end) {
            ++shown;
            continue;
        }
        const Ref<ListCell> cell = shown->second;
        shown = _shown.erase(shown);
        if (cell) {
            cell->_dataIndex = -1;
            cell->GetObject().SetActive(false);
            _spare.push_back(cell);
        }
    }
}

} // namespace quendrix::engine
