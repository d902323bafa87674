#pragma once

#include <algorithm>
#include <vector>

#include "framework/ui/table/TableViewController.h"
#include "game/lists/GridRow.h"
#include "game/lists/GridSlot.h"

namespace Vorn {

/// A list that scrolls down and shows several entries to a row. Its template cell carries a GridRow. Rows grow with
/// the screen's width, so slots that are anchored by fractions keep their shape; a grid that widens gives a row more
/// slots on a wide screen first.
template <class Info>
class GridController : public TableViewController<std::vector<Info>> {
public:
    /// The table's fields, _baseHeight and _widens.
    static void Describe(Type<GridController>& type) {
        type.template Base<TableViewControllerBase>()
            .Field("_baseHeight", &GridController::_baseHeight)
            .Field("_widens", &GridController::_widens);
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
    /// Cuts the entries into rows and shows them from the top. `columns` is the count on the reference screen.
    void SetEntries(const std::vector<Info>& entries, std::size_t columns) {
        if (_widens) {
            columns = GridSlot::Columns(columns);
            // Each row is a copy of the template, and copies made before stay in use.
            this->_cellBase->template RequireComponent<GridRowOf<Info>>().Widen(columns);
            for (const auto& cell : this->Cells())
                cell->Object().template RequireComponent<GridRowOf<Info>>().Widen(columns);
        }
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
        return std::clamp(view, _baseHeight, _baseHeight * GridSlot::Growth(_widens));
    }

    float _baseHeight = 100;  ///< Of a row, on the reference screen.
    bool _widens = false;     ///< A wide screen gives each row more slots, rather than larger ones.

private:
    std::size_t _columns = 1;
};

}  // namespace Vorn
