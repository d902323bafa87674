#pragma once

#include <vector>

#include "framework/ui/table/TableViewCell.h"
#include "game/lists/GridSlot.h"

namespace Vorn {

/// A row of a GridController<Info>: it hands its entries to its slots, which are GridSlots, and hides those left over.
/// A subclass describes `_slots` and says how a slot takes an entry.
template <class Info, class Slot>
class GridRow : public TableViewCell<std::vector<Info>> {
public:
    void UpdateContent(const std::vector<Info>& row) final {
        _currentData = row;
        RefreshContent();
    }

    void RefreshContent() final {
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            _slots[i]->EnableUI(i < _currentData.size());
            if (i < _currentData.size()) Bind(*_slots[i], _currentData[i]);
        }
    }

protected:
    virtual void Bind(Slot& slot, const Info& info) = 0;

    std::vector<Ref<Slot>> _slots;  ///< From the left.

private:
    std::vector<Info> _currentData;
};

}  // namespace Vorn
