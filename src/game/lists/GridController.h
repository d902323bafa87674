#pragma once

#include <algorithm>
#include <vector>

#include "framework/ui/table/TableViewController.h"
#include "game/lists/GridSlot.h"

namespace Vorn {

/// A list that scrolls down and shows several entries to a row. Its template cell carries a GridRow. A row holds as
/// many slots on every screen, and grows with the screen's width, so that slots anchored by fractions keep their shape.
template <class Info>
class GridController : public TableViewController<std::vector<Info>> {
public:
    /// The table's fields, and _baseHeight.
    static void Describe(Type<GridController>& type) {
        type.template Base<TableViewControllerBase>().Field("_baseHeight", &GridController::_baseHeight);
    }

    void AppearAction() { this->Object().SetActive(true); }
    void DisAppearAction() { this->Object().SetActive(false); }
    /// Redraws the rows in view from the entries they have.
    void RefreshList() { this->RefreshContentList(); }

    /// The slot that shows entry `position`, counted across the rows. Null while its row is out of view.
    template <class Slot>
    Slot* SlotAt(std::size_t position) const {
        const std::size_t row = position / _columns;
        const std::size_t column = position % _columns;
        const TableViewCellBase* cell = this->FindCell(static_cast<int>(row));
        if (!cell || column >= this->_tableData[row].size()) return nullptr;
        return cell->Object().template GetComponentsInChildren<Slot>().at(column);
    }

protected:
    /// Cuts the entries into rows of `columns` and shows them from the top.
    void SetEntries(const std::vector<Info>& entries, std::size_t columns) {
        _columns = columns;
        this->_tableData.clear();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i % columns == 0) this->_tableData.emplace_back();
            this->_tableData.back().push_back(entries[i]);
        }
        this->CachedScrollRect().StopMovement();
        this->CachedScrollRect().SetVerticalNormalizedPosition(1);
        this->UpdateContents();
    }

    /// A wide screen makes the rows higher but not the list, so a row stops growing where it would no longer fit.
    float CellHeightAtIndex(int /*row*/) const override {
        const float view = this->Rectangle().Size().y - this->_padding.top - this->_padding.bottom;
        return std::clamp(view, _baseHeight, _baseHeight * GridSlot::Growth());
    }

    float _baseHeight = 100;  ///< Of a row, on the reference screen.

private:
    std::size_t _columns = 1;
};

}  // namespace Vorn
