#pragma once

#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "framework/ui/table/TableViewCell.h"
#include "game/lists/GridSlot.h"

namespace Vorn {

/// What a GridController<Info> asks of its rows beyond showing entries.
template <class Info>
class GridRowOf : public TableViewCell<std::vector<Info>> {
public:
    /// Copies the last slot until the row holds `columns`, and shares the width out evenly among them.
    virtual void Widen(std::size_t columns) = 0;
};

/// A row of a GridController<Info>: it hands its entries to its slots, which are GridSlots, and hides those left over.
/// A subclass describes `_slots`, anchored by fractions of the row if its grid widens, and says how a slot takes an
/// entry.
template <class Info, class Slot>
class GridRow : public GridRowOf<Info> {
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

    void Widen(std::size_t columns) final {
        while (_slots.size() < columns) {
            SceneObject& copy = _slots.back()->Object().Clone(&this->Object());
            copy.SetName("Slot" + std::to_string(_slots.size()));
            _slots.emplace_back(&copy.RequireComponent<Slot>());
        }
        const auto share = static_cast<float>(_slots.size());
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            const auto left = static_cast<float>(i);
            _slots[i]->Object().Rectangle()->SetAnchors({left / share, 0}, {(left + 1) / share, 1});
            _slots[i]->SetWidened();
        }
    }

protected:
    virtual void Bind(Slot& slot, const Info& info) = 0;

    std::vector<Ref<Slot>> _slots;  ///< From the left.

private:
    std::vector<Info> _currentData;
};

}  // namespace Vorn
