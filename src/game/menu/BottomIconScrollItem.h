#pragma once

#include "game/menu/BottomIconScrollController.h"
#include "game/menu/IconTab.h"

namespace Vorn {

/// An icon of the category bar. It asks the bar whether it is the lit one, since it may have been made after the
/// choice.
class BottomIconScrollItem final : public TableViewCell<BottomIconInfo> {
public:
    static void Describe(Type<BottomIconScrollItem>& type);

    bool IsSelect() const { return BottomIconScrollController::Instance()->IsSelected(_info); }

    void UpdateContent(const BottomIconInfo& info) override;
    void SelectContent(const BottomIconInfo& /*selected*/) override { _tab.SetChosen(IsSelect()); }
    void RefreshContent() override;

    void OnClickIcon() { BottomIconScrollController::Instance()->SelectIcon(_info); }

private:
    IconTab _tab;
    BottomIconInfo _info;
};

}  // namespace Vorn
