#pragma once

#include <vector>

#include "engine/ui/controls/ScrollRect.h"
#include "framework/ui/table/TableViewCellBase.h"

namespace Vorn {

/// The part of a TableViewController that is the same for every kind of item: which cells there are, and where.
/// A subclass that overrides OnStart calls this class's.
class TableViewControllerBase : public ViewController {
public:
    /// _isVertical, _infinityScroll, _useLayer, _layerBase, _padding, _spacingWidth, _spacingHeight, _cellBase,
    /// visibleRectPadding
    static void Describe(Type<TableViewControllerBase>& type);

    /// Call it after changing the data. Every cell is bound anew, for where the list is scrolled to now.
    void UpdateContents();
    /// Lays the cells of a vertical list out from the top, whichever items they show.
    void InitializePosition();
    /// These two reach every cell, hidden ones too.
    virtual void InitializeList();
    virtual void RefreshContentList();

    /// The scroll view on the same object.
    ScrollRect& CachedScrollRect();
    /// From the top or the left. Those whose index lies outside the data are hidden.
    const std::vector<Ref<TableViewCellBase>>& Cells() const { return _cells; }
    /// The cell that shows an item now, or null.
    TableViewCellBase* FindCell(int dataIndex) const;
    /// From the start of the content to the top or left edge of an item, in canvas units.
    float OffsetOfIndex(int index) const;

protected:
    /// A vertical list overrides the first and a horizontal one the second.
    virtual float CellHeightAtIndex(int /*index*/) const { return 0; }
    virtual float CellWidthAtIndex(int /*index*/) const { return 0; }

    void OnStart() override;

    bool HasIndex(int index) const { return index >= 0 && index < DataCount(); }

    bool _isVertical = true;
    bool _infinityScroll = false;  ///< Indexes wrap around the ends while it scrolls.
    Inset _padding;
    float _spacingWidth = 4;
    float _spacingHeight = 4;
    Ref<SceneObject> _cellBase;  ///< The template cell, a child of the content.

private:
    /// A stretch of the list, measured from the start of the content: downwards, or to the right.
    struct Span {
        float start = 0;
        float end = 0;
    };
    enum class Side { Front, Back };

    virtual int DataCount() const = 0;
    virtual void Bind(TableViewCellBase& cell, int index) = 0;

    float Gap() const { return _isVertical ? _spacingHeight : _spacingWidth; }
    float LengthAt(int index) const { return _isVertical ? CellHeightAtIndex(index) : CellWidthAtIndex(index); }
    Span SpanOf(const TableViewCellBase& cell) const;
    void SetStart(TableViewCellBase& cell, float start) const;

    void UpdateContentSize();
    void UpdateVisibleRect();
    void SeatFirstCell();
    TableViewCellBase& CreateCell();
    void UpdateCellForIndex(TableViewCellBase& cell, int index);
    void PutBeside(TableViewCellBase& cell, const TableViewCellBase& neighbour, Side side);
    void FillVisibleRectWithCells();
    void OnScrollPosChanged();
    void ReuseCells(Side towards);
    void AssignLayers();

    bool _useLayer = false;  // Each cell stands under a layer object, so that they are drawn in the list's order.
    Ref<SceneObject> _layerBase;
    Inset visibleRectPadding;

    Span _visibleRect;
    std::vector<Ref<TableViewCellBase>> _cells;  // Neighbours show consecutive items and lie one gap apart.
    std::vector<Ref<SceneObject>> _layerList;
};

}  // namespace Vorn
