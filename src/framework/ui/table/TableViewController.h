#pragma once

#include <vector>

#include "framework/ui/table/TableViewCell.h"
#include "framework/ui/table/TableViewControllerBase.h"

namespace Vorn {

/// A list of any length on a scroll view, shown by as few cells as cover the view: one that leaves at one edge comes
/// back at the other with the item that belongs there. A subclass gives the cells' length, fills `_tableData` and calls
/// UpdateContents. The template cell carries a TableViewCell<T>.
template <class T>
class TableViewController : public TableViewControllerBase {
public:
    const std::vector<T>& TableData() const { return _tableData; }

    /// Redraws the cells that show this item.
    void RefreshContent(const T& content) {
        for (const auto& cell : Cells()) {
            if (HasIndex(cell->DataIndex()) && ItemAt(cell->DataIndex()) == content) cell->RefreshContent();
        }
    }

    /// Tells every cell, hidden ones too, which item is selected.
    virtual void SelectContent(const T& value) {
        for (const auto& cell : Cells()) Typed(*cell).SelectContent(value);
    }

protected:
    std::vector<T> _tableData;

private:
    static TableViewCell<T>& Typed(TableViewCellBase& cell) { return dynamic_cast<TableViewCell<T>&>(cell); }

    const T& ItemAt(int index) const { return _tableData[static_cast<std::size_t>(index)]; }
    int DataCount() const final { return static_cast<int>(_tableData.size()); }
    void Bind(TableViewCellBase& cell, int index) final { Typed(cell).UpdateContent(ItemAt(index)); }
};

}  // namespace Vorn
