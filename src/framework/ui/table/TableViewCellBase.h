#pragma once

#include "framework/ui/table/ViewController.h"

namespace Vorn {

/// The part of a TableViewCell that is the same for every kind of item.
class TableViewCellBase : public ViewController {
public:
    /// The item that it shows. Outside the data, the cell is hidden.
    int DataIndex() const { return _dataIndex; }

    virtual void Initialize() {}
    /// Redraws from the item that it was last given.
    virtual void RefreshContent() {}
    /// The cell is about to be hidden.
    virtual void DisableContent() {}

    /// The size delta.
    float Height() const { return Rectangle().SizeDelta().y; }
    void SetHeight(float height) { Rectangle().SetSizeDelta({Width(), height}); }
    float Width() const { return Rectangle().SizeDelta().x; }
    void SetWidth(float width) { Rectangle().SetSizeDelta({width, Height()}); }

    /// The anchored position, moved onto one edge. Setting one moves the cell.
    Vec2 Top() const { return Edge(ToTop()); }
    void SetTop(Vec2 point) { SetEdge(ToTop(), point); }
    Vec2 Bottom() const { return Edge(ToBottom()); }
    void SetBottom(Vec2 point) { SetEdge(ToBottom(), point); }
    Vec2 Left() const { return Edge(ToLeft()); }
    void SetLeft(Vec2 point) { SetEdge(ToLeft(), point); }
    Vec2 Right() const { return Edge(ToRight()); }
    void SetRight(Vec2 point) { SetEdge(ToRight(), point); }

private:
    friend class TableViewControllerBase;

    Vec2 ToTop() const { return {0, Rectangle().LocalRect().Max().y}; }
    Vec2 ToBottom() const { return {0, Rectangle().LocalRect().y}; }
    Vec2 ToLeft() const { return {Rectangle().LocalRect().x, 0}; }
    Vec2 ToRight() const { return {Rectangle().LocalRect().Max().x, 0}; }
    Vec2 Edge(Vec2 offset) const { return Rectangle().AnchoredPosition() + offset; }
    void SetEdge(Vec2 offset, Vec2 point) { Rectangle().SetAnchoredPosition(point - offset); }

    int _dataIndex = 0;
};

}  // namespace Vorn
