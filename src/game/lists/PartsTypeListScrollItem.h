#pragma once

#include "game/lists/PartsTypeListScrollController.h"
#include "game/menu/IconTab.h"

namespace Vorn {

/// One of the character editor's tabs. It asks its bar whether it is the chosen one, since it may have been made
/// after the choice.
class PartsTypeListScrollItem final : public TableViewCell<PartsIconInfo> {
public:
    static void Describe(Type<PartsTypeListScrollItem>& type);

    bool IsSelect() const { return PartsTypeListScrollController::Instance()->IsSelected(_info); }

    void UpdateContent(const PartsIconInfo& tab) override;
    void SelectContent(const PartsIconInfo& /*selected*/) override { _tab.SetChosen(IsSelect()); }
    void RefreshContent() override;

    void OnClickIcon();
    void FirebaseLog() const;

private:
    std::string_view SlotName() const { return _info.IsMotion ? "Motion" : EnumName(_info.PartsType); }

    IconTab _tab;
    PartsIconInfo _info;
    Gender _gender{};
};

}  // namespace Vorn
