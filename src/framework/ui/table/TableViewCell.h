#pragma once

#include "framework/ui/table/TableViewCellBase.h"

namespace Vorn {

/// A cell of a TableViewController<T>. It is cloned from the list's template and shows one item after another, so
/// UpdateContent sets everything that differs between items.
template <class T>
class TableViewCell : public TableViewCellBase {
public:
    /// The cell copies what it keeps of the item.
    virtual void UpdateContent(const T& /*item*/) {}
    /// Shows whether its item is the one selected.
    virtual void SelectContent(const T& /*value*/) {}
};

}  // namespace Vorn
