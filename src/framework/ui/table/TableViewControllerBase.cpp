/*
 * Keeps a row of cells in step with a scroll position. UpdateContents sizes the content, works out
 * the visible band and binds the cells to their items. After that each scroll event moves the
 * band, sends the cells that fell out of it round to the other end, and adds cells while there is
 * room. Places are measured as a Span from the start of the content, so the same rules serve both
 * directions. _cells stays in list order, and a cell takes its index and place from its neighbour.
 */
#include "framework/ui/table/TableViewControllerBase.h"

#include <algorithm>

namespace Vorn {

void TableViewControllerBase::Describe(Type<TableViewControllerBase>& type) {
    using Self = TableViewControllerBase;
    type.Field("_isVertical", &Self::_isVertical)
        .Field("_infinityScroll", &Self::_infinityScroll)
        .Field("_useLayer", &Self::_useLayer)
        .Field("_layerBase", &Self::_layerBase)
        .Field("_padding", &Self::_padding)
        .Field("_spacingWidth", &Self::_spacingWidth)
        .Field("_spacingHeight", &Self::_spacingHeight)
        .Field("_cellBase", &Self::_cellBase)
        .Field("visibleRectPadding", &Self::visibleRectPadding);
}

void TableViewControllerBase::OnStart() {
    _cellBase->SetActive(false);
    CachedScrollRect().PositionChanged.Connect(this, [this](Vec2) { OnScrollPosChanged(); });
}

ScrollRect& TableViewControllerBase::CachedScrollRect() {
    auto* scrollRect = GetComponentCache<ScrollRect>();
    return scrollRect ? *scrollRect : Object().RequireComponent<ScrollRect>();
}

void TableViewControllerBase::UpdateContents() {
    UpdateContentSize();
    UpdateVisibleRect();
    if (_cells.empty() && DataCount() == 0) return;

    // An endless list keeps its first cell where it is, since wrapping carries the cells away from
    // the places that OffsetOfIndex gives. Otherwise the first cell is seated afresh.
    if (_infinityScroll && !_cells.empty()) {
        UpdateCellForIndex(*_cells.front(), _cells.front()->DataIndex());
    } else {
        SeatFirstCell();
    }
    for (std::size_t i = 1; i < _cells.size(); ++i) PutBeside(*_cells[i], *_cells[i - 1], Side::Back);
    FillVisibleRectWithCells();
}

void TableViewControllerBase::InitializePosition() {
    if (!_isVertical) return;
    float start = _padding.top;
    for (const auto& cell : _cells) {
        SetStart(*cell, start);
        start += LengthAt(cell->DataIndex()) + Gap();
    }
}

void TableViewControllerBase::InitializeList() {
    for (const auto& cell : _cells) cell->Initialize();
}

void TableViewControllerBase::RefreshContentList() {
    for (const auto& cell : _cells) cell->RefreshContent();
}

TableViewCellBase* TableViewControllerBase::FindCell(int dataIndex) const {
    const auto found = std::ranges::find_if(_cells, [=](const auto& cell) { return cell->DataIndex() == dataIndex; });
    // Hidden cells keep indexes such as -1 or the item count, so a match alone is not enough.
    return HasIndex(dataIndex) && found != _cells.end() ? found->Get() : nullptr;
}

float TableViewControllerBase::OffsetOfIndex(int index) const {
    float offset = _isVertical ? _padding.top : _padding.left;
    // Each item brings a gap after it: with padding 10, lengths 50 and gaps 4, item 2 starts at 10
    // + 54 + 54 = 118. An index past the data gives the end of the last gap.
    for (int i = 0; i < std::min(index, DataCount()); ++i) offset += LengthAt(i) + Gap();
    return offset;
}

TableViewControllerBase::Span TableViewControllerBase::SpanOf(const TableViewCellBase& cell) const {
    // The y axis points up, so its sign is turned to make spans grow down the list.
    return _isVertical ? Span{-cell.Top().y, -cell.Bottom().y} : Span{cell.Left().x, cell.Right().x};
}

void TableViewControllerBase::SetStart(TableViewCellBase& cell, float start) const {
    _isVertical ? cell.SetTop({0, -start}) : cell.SetLeft({start, 0});
}

void TableViewControllerBase::UpdateContentSize() {
    // Takes off the gap that OffsetOfIndex counts after the last item.
    const float itemsEnd = OffsetOfIndex(DataCount()) - (DataCount() > 0 ? Gap() : 0);
    RectTransform& content = CachedScrollRect().Content();
    const Vec2 size = content.SizeDelta();
    content.SetSizeDelta(_isVertical ? Vec2(size.x, itemsEnd + _padding.bottom)
                                     : Vec2(itemsEnd + _padding.right, size.y));
}

void TableViewControllerBase::UpdateVisibleRect() {
    const Vec2 scrolled = CachedScrollRect().Content().AnchoredPosition();
    const Vec2 view = Rectangle().Size();
    const Inset& reach = visibleRectPadding;
    // Scrolling on moves the content up or to the left, hence the opposite signs. The padding
    // widens the band beyond the view.
    _visibleRect = _isVertical ? Span{scrolled.y - reach.top, scrolled.y + view.y + reach.bottom}
                               : Span{-scrolled.x - reach.left, -scrolled.x + view.x + reach.right};
}

// Its place is worked out from the data: the one it had may belong to items that are gone, or had other lengths. When
// the view lies past the end it takes the last item, which the scroll view then springs back to.
void TableViewControllerBase::SeatFirstCell() {
    // With lengths 50, gaps 4, no padding and a band from 120, items 0 and 1 end at 50 and 104 and
    // are passed over; item 2, which ends at 158, is taken.
    int index = 0;
    float start = OffsetOfIndex(0);
    while (index + 1 < DataCount() && start + LengthAt(index) < _visibleRect.start) start += LengthAt(index++) + Gap();

    if (_cells.empty()) _cells.emplace_back(&CreateCell());
    // The length is set before the place, because the cell's edges are worked out from its size.
    UpdateCellForIndex(*_cells.front(), index);
    SetStart(*_cells.front(), start);
}

TableViewCellBase& TableViewControllerBase::CreateCell() {
    SceneObject& object = _cellBase->Clone(_cellBase->Parent());
    object.SetActive(true);
    object.SetLocalPosition(Vec3(Vec2(object.LocalPosition()), 0));

    if (_useLayer && _layerBase) {
        SceneObject& layer = _layerBase->Clone(_layerBase->Parent());
        Vec3 position = layer.LocalPosition();
        position[_isVertical ? 1 : 0] = -0.5F * LengthAt(0);
        layer.SetLocalPosition(position);
        _layerList.emplace_back(&layer);
    }
    return object.RequireComponent<TableViewCellBase>();
}

void TableViewControllerBase::UpdateCellForIndex(TableViewCellBase& cell, int index) {
    const int count = DataCount();
    // The remainder of a negative number is negative, so count is added: of 5 items, -1 becomes 4
    // and 5 becomes 0.
    if (_infinityScroll && count > 0) index = (index % count + count) % count;
    // Stored even when it lies outside the data, because the neighbours count on from it.
    cell._dataIndex = index;
    if (!HasIndex(index)) {
        cell.DisableContent();
        cell.Object().SetActive(false);
        return;
    }
    cell.Object().SetActive(true);
    Bind(cell, index);
    _isVertical ? cell.SetHeight(LengthAt(index)) : cell.SetWidth(LengthAt(index));
}

void TableViewControllerBase::PutBeside(TableViewCellBase& cell, const TableViewCellBase& neighbour, Side side) {
    const Span beside = SpanOf(neighbour);  // Read first: in a list of one cell, that is its own neighbour.
    UpdateCellForIndex(cell, neighbour.DataIndex() + (side == Side::Back ? 1 : -1));
    // A cell outside the data keeps its former size, so the real size is read and not LengthAt.
    const float length = cell.Rectangle().Size()[_isVertical ? 1 : 0];
    SetStart(cell, side == Side::Back ? beside.end + Gap() : beside.start - Gap() - length);
}

void TableViewControllerBase::FillVisibleRectWithCells() {
    if (_cells.empty()) return;
    // Adding stops at the last item, in an endless list too. Cells that are no longer needed stay
    // in the list.
    while (HasIndex(_cells.back()->DataIndex() + 1) && SpanOf(*_cells.back()).end + Gap() <= _visibleRect.end) {
        const TableViewCellBase& last = *_cells.back();
        PutBeside(*_cells.emplace_back(&CreateCell()), last, Side::Back);
    }
    while (HasIndex(_cells.front()->DataIndex() - 1) && SpanOf(*_cells.front()).start - Gap() > _visibleRect.start) {
        const TableViewCellBase& first = *_cells.front();
        PutBeside(**_cells.emplace(_cells.begin(), &CreateCell()), first, Side::Front);
    }
    AssignLayers();
}

// The direction comes from the band. The normalised position also changes with the content's size, and so can mislead.
void TableViewControllerBase::OnScrollPosChanged() {
    const float before = _visibleRect.start;
    UpdateVisibleRect();
    // When the start has not moved no cell goes round, but the end of the band may have, so the
    // filling below is done regardless.
    if (_visibleRect.start != before) ReuseCells(_visibleRect.start > before ? Side::Back : Side::Front);
    FillVisibleRectWithCells();
}

void TableViewControllerBase::ReuseCells(Side towards) {
    if (_cells.empty() || DataCount() == 0) return;
    const bool onwards = towards == Side::Back;
    const auto trailing = [&]() -> TableViewCellBase& { return onwards ? *_cells.front() : *_cells.back(); };
    // Above zero once the trailing cell is wholly outside: a band from 120 and a cell that ends at
    // 104 give 16.
    const auto lag = [&] {
        const Span span = SpanOf(trailing());
        return onwards ? _visibleRect.start - span.end : span.start - _visibleRect.end;
    };
    // The item at the end of a finite list stays, so that the cells past it never lose touch with the real places.
    const auto holdsTheEnd = [&] {
        const int index = trailing().DataIndex();
        return !_infinityScroll && (onwards ? index >= DataCount() - 1 : index <= 0);
    };

    // With 5 items and 3 cells the lag is compared every 8 moves, and the loop ends if it has not
    // shrunk.
    const int lap = DataCount() + static_cast<int>(_cells.size());
    float lagAtLap = lag();
    for (int moves = 1; lag() > 0 && !holdsTheEnd(); ++moves) {
        PutBeside(trailing(), onwards ? *_cells.back() : *_cells.front(), towards);
        std::rotate(_cells.begin(), onwards ? _cells.begin() + 1 : _cells.end() - 1, _cells.end());
        // Cells of no length would go round for ever and come no nearer.
        if (moves % lap == 0 && std::exchange(lagAtLap, lag()) <= lag()) return;
    }
}

void TableViewControllerBase::AssignLayers() {
    // Reuse changes which cell comes first, so cells and layers are paired anew by their position
    // in the list.
    for (std::size_t i = 0; i < _layerList.size(); ++i) _cells[i]->Object().SetParent(_layerList[i].Get());
}

}  // namespace Vorn
