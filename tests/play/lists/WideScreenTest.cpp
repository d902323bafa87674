#include <map>
#include <set>

#include "engine/ui/canvas/ScreenPoints.h"
#include "game/lists/GridSlot.h"
#include "play/harness/MainScreenTest.h"

namespace Vorn {
namespace {

class WideScreenTest : public MainScreenTest, public testing::WithParamInterface<Int2> {
protected:
    struct Row {
        int cells = 0;
        float width = 0;  ///< Of a cell, in screen points.
    };

    /// The cells that a finger reaches in each row that shows in the list, by the row's top in screen points.
    std::map<int, Row> RowsInSight(const std::string& list) {
        const Rect sight = ScreenPoints::Bounds(*ScreenView::Find(list).at(0).object->Rectangle());
        std::set<const GridSlot*> counted;
        std::map<int, Row> rows;
        for (const auto& control : View().controls) {
            const GridSlot* slot = control.object->GetComponentInParent<GridSlot>();
            if (!slot || !counted.insert(slot).second) continue;
            const Rect cell = ScreenPoints::Bounds(*slot->Object().Rectangle());
            if (!cell.Overlaps(sight)) continue;
            Row& row = rows[static_cast<int>(std::round(cell.Max().y))];
            ++row.cells;
            row.width = cell.Size().x;
        }
        return rows;
    }

    /// No row of the list has more cells than `columns`, a full one has them, and each takes that share of the width.
    void ExpectColumns(const std::string& list, int columns) {
        const std::map<int, Row> rows = RowsInSight(list);
        ASSERT_FALSE(rows.empty());
        int most = 0;
        for (const auto& [top, row] : rows) {
            most = std::max(most, row.cells);
            EXPECT_NEAR(row.width * static_cast<float>(columns) / static_cast<float>(GetParam().x), 1, 0.05F);
        }
        EXPECT_EQ(most, columns);
    }
};

TEST_P(WideScreenTest, EveryScreenShowsAsManyCellsToARowAndAWideOneLargerCells) {
    options.screenSize = GetParam();
    ReachRoom();
    const std::pair<const char*, const char*> lists[] = {
        {"Character", "Characters"}, {"BG", "BigGrid"}, {"Decoration_2D", "SmallGrid"}, {"Decoration_3D", "SmallGrid"}};
    for (const auto& [category, list] : lists) {
        SCOPED_TRACE(category);
        OpenCategory(category);
        ExpectColumns(list, std::string(list) == "SmallGrid" ? 6 : 3);
    }
    OpenSavedRooms();
    SaveRoom();
    SaveRoom();
    ExpectColumns("SavedRooms", 3);

    Tap("CloseList");
    OpenCategory("Character");
    Dress();
    SCOPED_TRACE("in the editor");
    ExpectColumns("SmallGrid", 6);
}

INSTANTIATE_TEST_SUITE_P(, WideScreenTest, testing::Values(Int2(720, 1280), Int2(1080, 2400), Int2(1536, 2048)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace Vorn
