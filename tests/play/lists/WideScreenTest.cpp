#include <map>
#include <set>

#include "engine/ui/canvas/ScreenPoints.h"
#include "game/lists/GridSlot.h"
#include "play/harness/MainScreenTest.h"

namespace Vorn {
namespace {

class WideScreenTest : public MainScreenTest {
protected:
    /// How many cells a finger reaches in each row that shows in the list, by the row's top in screen points.
    std::map<int, int> RowsInSight(const std::string& list) {
        const Rect sight = ScreenPoints::Bounds(*ScreenView::Find(list).at(0).object->Rectangle());
        std::set<const GridSlot*> counted;
        std::map<int, int> rows;
        for (const auto& control : View().controls) {
            const GridSlot* slot = control.object->GetComponentInParent<GridSlot>();
            if (!slot || !counted.insert(slot).second) continue;
            const Rect cell = ScreenPoints::Bounds(*slot->Object().Rectangle());
            if (cell.Overlaps(sight)) ++rows[static_cast<int>(std::round(cell.Max().y))];
        }
        return rows;
    }
};

TEST_F(WideScreenTest, ATabletShowsMoreCellsToARowAndMoreThanOneRow) {
    struct Case {
        const char* category;
        const char* list;
        int columns;
    };
    options.screenSize = {1536, 2048};
    ReachRoom();
    for (const Case& each : {Case{"BG", "BigGrid", 4}, Case{"Decoration_2D", "SmallGrid", 8}}) {
        SCOPED_TRACE(each.category);
        OpenCategory(each.category);
        const std::map<int, int> rows = RowsInSight(each.list);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.rbegin()->second, each.columns);
        EXPECT_GE(rows.size(), 2U);
    }

    OpenCategory("Character");
    Dress();
    const std::map<int, int> rows = RowsInSight("SmallGrid");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.rbegin()->second, 8) << "in the editor";
    EXPECT_GE(rows.size(), 2U);
}

}  // namespace
}  // namespace Vorn
