#pragma once

#include "game/lists/GridRow.h"
#include "game/mission/posts/MissionScrollUI.h"

namespace Vorn {

/// A row of the grid of posts.
class MissionScrollItem final : public GridRow<int, MissionScrollUI> {
public:
    static void Describe(Type<MissionScrollItem>& type) { type.Field("_itemUIList", &MissionScrollItem::_slots); }

private:
    void Bind(MissionScrollUI& slot, const int& missionIndex) override { slot.SetMissionUI(missionIndex); }
};

}  // namespace Vorn
