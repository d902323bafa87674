/*
 * Compares a recycling table view with the plain layout it has to imitate, in which each item has
 * a cell of its own. NumberList supplies integers and cell lengths, and NumberCell records what it
 * was told to show. Make builds a vertical or horizontal list, Fill changes its data, ScrollTo or
 * a fling moves the content, and ExpectTheRightCells matches the active cells on screen against
 * positions worked out from the data. Onwards hides the axis, so the same checks serve both
 * directions.
 */
#include <algorithm>
#include <map>
#include <numeric>

#include "ToolkitTest.h"
#include "engine/scene/ComponentTypes.h"
#include "framework/ui/table/TableViewController.h"
#include "support/Allocations.h"

namespace Vorn {
namespace {

// Keeps the last item it was given, with -1 after DisableContent, so a stale or unused cell shows
// up in comparisons.
class NumberCell final : public TableViewCell<int> {
public:
    void UpdateContent(const int& item) override { shown = item; }
    void DisableContent() override { shown = -1; }
    void RefreshContent() override { ++refreshes; }
    // Compares by value with what the cell shows, so it can be called on a cell without knowing
    // its index.
    void SelectContent(const int& value) override { selected = shown == value; }

    int shown = -1;
    int refreshes = 0;
    bool selected = false;
};

class NumberList final : public TableViewController<int> {
public:
    // Fills the data with consecutive numbers from `first`. A different `first` gives each index a
    // new value, so a cell that kept its old content is noticed.
    void Fill(int count, int first = 0) {
        _tableData.resize(count);
        std::iota(_tableData.begin(), _tableData.end(), first);
        UpdateContents();
    }

    // The length depends on the item's value, not its index: with length 100 and unevenness 35 the
    // values 0, 1, 2 give 100, 135 and 170. `at` throws if the list asks for an index outside the
    // data.
    float CellHeightAtIndex(int index) const override { return length + unevenness * (_tableData.at(index) % 3); }
    float CellWidthAtIndex(int index) const override { return CellHeightAtIndex(index); }

    float length = 100;
    float unevenness = 0;
};

class TableViewTest : public ToolkitTest {
protected:
    // These must agree with the list's size, spacing and leading padding, because
    // ExpectTheRightCells computes positions from them.
    static constexpr float View = 450;
    static constexpr float Gap = 4;
    static constexpr float Padding = 10;

    TableViewTest() { ComponentTypes::Instance().Add<NumberList, NumberCell>(); }

    // Replaces any earlier list. `fields` is pasted into the NumberList entry and can override its
    // settings.
    void Make(bool isVertical, const std::string& fields = "", const std::string& movement = "Elastic") {
        if (list) list->Object().Destroy();
        vertical = isVertical;
        list = Show(fmt::format(R"(
template: {}List
rect: {{size: 450}}
components:
  ScrollRect: {{movement: {}}}
  NumberList: {{_isVertical: {}, _cellBase: ~Cell, _padding: [10, 10, 20, 20], {}}}
into:
  Viewport/Content:
    - {{name: Cell, rect: {{anchor: {}}}, components: {{NumberCell: {{}}}}}}
    - {{name: Layer, rect: {{anchor: top}}}})",
                                vertical ? "Vertical" : "Horizontal", movement, vertical, fields,
                                vertical ? "stretch-top" : "stretch-left"))
                   .GetComponent<NumberList>();
    }

    RectTransform& Content() const { return list->CachedScrollRect().Content(); }
    // The content moves up when a vertical list is scrolled on, and left when a horizontal one is,
    // hence the two signs. Scrolled() projects onto the same direction to get one positive
    // distance.
    Vec2 Onwards(float distance) const { return vertical ? Vec2(0, distance) : Vec2(-distance, 0); }
    float Scrolled() const { return glm::dot(Content().AnchoredPosition(), Onwards(1)); }
    void ScrollTo(float distance) const {
        Content().SetAnchoredPosition(Onwards(distance));
        Frames();
    }

    /// What the active cells show, by how far from the view's start each begins.
    std::map<float, int> Seen() const {
        std::map<float, int> seen;
        for (const NumberCell* cell : list->Object().GetComponentsInChildren<NumberCell>()) {
            const auto corners = cell->Rectangle().WorldCorners();
            const auto along = [this](Vec3 corner) {
                // The view's start is 225 from its centre against the scroll direction, so a
                // corner there gives 0 and one at the far edge gives 450.
                return View / 2 - glm::dot(Vec2(list->Object().WorldToLocal(corner)), Onwards(1));
            };
            // Corner 1 is the top left and corner 3 the bottom right, which are a cell's start and
            // end on either axis. Cells that show 1 unit or less are skipped, just as in
            // ExpectTheRightCells.
            if (cell->Object().IsActive() && along(corners[3]) > 1 && along(corners[1]) < View - 1) {
                // A failed insertion means that two cells lie at the same place.
                EXPECT_TRUE(seen.emplace(along(corners[1]), cell->shown).second);
            }
        }
        return seen;
    }

    /// Compares the screen with a list that has a cell for every item.
    void ExpectTheRightCells(const char* when) const {
        SCOPED_TRACE(fmt::format("{}, {} at {}", when, vertical ? "vertical" : "horizontal", Scrolled()));
        std::map<float, int> seen = Seen();
        float start = Padding - Scrolled();
        for (int index = 0; index < std::ssize(list->TableData()); ++index) {
            const float end = start + list->CellHeightAtIndex(index);
            if (end > 1 && start < View - 1) {
                // Looks up the place with half a unit of tolerance, since the positions come from
                // float transforms.
                const auto cell = seen.lower_bound(start - 0.5F);
                ASSERT_TRUE(cell != seen.end() && cell->first < start + 0.5F) << "no cell for item " << index;
                EXPECT_EQ(cell->second, list->TableData()[index]);
                // Matched cells are taken out, so whatever is left at the end is a cell where no
                // item belongs.
                seen.erase(cell);
            }
            start = end + Gap;
        }
        EXPECT_TRUE(seen.empty());
    }

    NumberCell& CellOf(int index) const { return dynamic_cast<NumberCell&>(*list->FindCell(index)); }

    Ref<NumberList> list;
    bool vertical = true;
};

TEST_F(TableViewTest, TheRightCellIsInEveryPlaceAsAListIsScrolledShrunkAndRefilled) {
    for (const bool isVertical : {true, false}) {
        Make(isVertical);
        list->unevenness = 35;
        const Vec2 middle = Finger::CenterOf(list->Object());
        const auto fling = [&](float distance, const char* when) {
            Finger::Fling(middle - Onwards(distance / 2), middle + Onwards(distance / 2));
            for (int frame = 0; frame < 100; ++frame, Frames()) ExpectTheRightCells(when);
        };

        list->Fill(300);
        Frames();
        fling(-400, "pulled past the start");
        fling(400, "flung on");
        EXPECT_GT(Scrolled(), 1000);
        ScrollTo(list->OffsetOfIndex(298));
        fling(400, "pulled past the end");

        for (const int count : {40, 2, 0, 200}) {
            list->Fill(count, count + 1);
            // Checked before a frame passes: a refill has to place its cells at once.
            ExpectTheRightCells("just refilled");
            for (int frame = 0; frame < 40; ++frame, Frames()) ExpectTheRightCells("refilled");
            EXPECT_EQ(Seen().empty(), count == 0);
        }
        ScrollTo(9000);
        list->unevenness = 5;
        // The scroll position stays at 9000 while the cell lengths change, so the item found there
        // is another one than before.
        list->Fill(200);
        fling(-400, "with other lengths");
        ScrollTo(0);
        ExpectTheRightCells("back at the start");
    }
}

TEST_F(TableViewTest, AListThatOpensInTheMiddleHasNoGapWhenItIsScrolledBack) {
    Make(true);
    list->length = 500;
    // Each row takes 504, so item 10 covers 5050 to 5550 and the view from 5060 to 5510 lies
    // wholly inside it. One cell fills the screen, and the earlier ones have to appear on the way
    // back.
    Content().SetAnchoredPosition(Onwards(5060));
    list->Fill(20);
    ExpectTheRightCells("inside one tall cell");
    for (float distance = 5060; distance > 4000; distance -= 30) {
        ScrollTo(distance);
        ExpectTheRightCells("scrolling back");
    }
}

TEST_F(TableViewTest, TenThousandRowsNeedOnlyTheVisibleCellsAndNoAllocation) {
    Make(true);
    list->Fill(10000);
    EXPECT_EQ(list->Cells().size(), 5U);
    EXPECT_EQ(Content().Size().y, 10 + 10000 * 104 - 4 + 20);
    // Six cells can overlap the view at once: at scroll 100, item 0 still ends at 110 and item 5
    // already starts at 530, before 550. This warm-up creates the sixth before allocations are
    // counted.
    for (int step = 0; step < 20; ++step) ScrollTo(step * 13.0F);

    const ScrollRect& scroll = list->CachedScrollRect();
    const auto before = AllocationCount();
    for (const float step : {37.0F, -37.0F}) {
        // 28000 * 37 = 1036000 crosses nearly the whole content of 1040026 and stays inside it.
        // Calling PositionChanged directly keeps the cost of whole frames out of the count.
        for (int i = 0; i < 28000; ++i) {
            Content().SetAnchoredPosition(Content().AnchoredPosition() + Onwards(step));
            scroll.PositionChanged(scroll.NormalizedPosition());
        }
    }
    EXPECT_EQ(AllocationCount() - before, 0U);
    EXPECT_EQ(list->Cells().size(), 6U);
    ExpectTheRightCells("there and back");
}

TEST_F(TableViewTest, AnEndlessListWrapsAtBothEndsAndItsLayersKeepTheOrder) {
    Make(true, "_infinityScroll: true, _useLayer: true, _layerBase: ~Layer", "Unrestricted");
    list->Fill(7);
    // Row 6 starts at 10 + 624 = 634, which at scroll 644 is -10. Before the start, row -2 stands
    // for item 5 and begins at -198, again -10 at scroll -188.
    const std::pair<float, std::vector<int>> cases[] = {{6 * 104 + 20, {6, 0, 1, 2, 3}},
                                                        {-2 * 104 + 20, {5, 6, 0, 1, 2}}};
    for (const auto& [distance, expected] : cases) {
        ScrollTo(distance);
        std::vector<int> shown;
        for (const auto& [place, item] : Seen()) shown.push_back(item);
        EXPECT_EQ(shown, expected);
        EXPECT_NEAR(Seen().begin()->first, -10, 0.1);
        // Each cell sits in a layer of its own, so drawing order is the layers' sibling order and
        // must follow the cells' order after wrapping.
        EXPECT_TRUE(std::ranges::is_sorted(list->Cells(), {},
                                           [](const auto& cell) { return cell->Object().Parent()->SiblingIndex(); }));
    }
}

TEST_F(TableViewTest, RecyclingEndsWhenCellsHaveNoLengthOrTheDataIsGone) {
    for (const bool endless : {false, true}) {
        Make(true, fmt::format("_spacingHeight: 0, _infinityScroll: {}", endless), "Unrestricted");
        // Cells without length or spacing can't fill the view, so the recycling must stop for
        // another reason than reaching its end.
        list->length = 0;
        for (const int count : {5, 0}) {
            list->Fill(count);
            for (const float distance : {0, 2000, -2000}) ScrollTo(distance);
            EXPECT_EQ(list->Cells().size(), 5U);
        }
    }
}

TEST_F(TableViewTest, AShortListHasNoSpareCellsAndRefreshesAndSelectsByItem) {
    Make(true);
    list->Fill(0);
    EXPECT_TRUE(list->Cells().empty());
    list->Fill(3, 50);
    EXPECT_EQ(list->Cells().size(), 3U);

    list->RefreshContent(51);
    list->SelectContent(52);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(CellOf(index).refreshes, index == 1 ? 1 : 0);
        EXPECT_EQ(CellOf(index).selected, index == 2);
    }
}

}  // namespace

}  // namespace Vorn
