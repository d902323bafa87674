/*
 * Scrolls a long list by finger, wheel and direct setting, and checks where the content comes to
 * rest. The content is 1600 longer than the view, so it moves from 0 at the top to 1600 at the
 * end, while the normalized position runs the other way, from 1 to 0. Each new position is
 * collected, which also shows when a list at rest keeps reporting.
 */
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/ScrollRect.h"

namespace Vorn {
namespace {

/// A view 400 high on a content 2000 high that is one big button.
class ScrollRectTest : public UiTest {
protected:
    ScrollRectTest() {
        Show(R"(
        - {name: List, rect: {size: 400}, components: {Mask: {}, ScrollRect: {content: Content}}, children: [
            {name: Content, rect: {anchor: stretch-top, pivot: top, size: [0, 2000]}, components: {PressRecorder: {}}}]})");
        list = &The<ScrollRect>("List");
        list->PositionChanged.Connect(&listener, [this](Vec2 position) { reports.push_back(position.y); });
        Frames();
    }

    float Scrolled() const { return list->Content().AnchoredPosition().y; }

    Ref<ScrollRect> list;
    std::vector<float> reports;
};

TEST_F(ScrollRectTest, TheContentStaysUnderTheFingerAndIsQuietAtRest) {
    Finger::Drag(Middle, Middle + Vec2(80, 400));
    Seconds(1);
    EXPECT_NEAR(Scrolled(), 400, 0.01F);
    // The finger also went 80 sideways, but this list scrolls only up and down.
    EXPECT_EQ(list->Content().AnchoredPosition().x, 0);
    EXPECT_EQ(reports.front(), 1);
    // 400 of 1600 is a quarter of the way, which leaves 0.75.
    EXPECT_NEAR(reports.back(), 0.75F, 1e-4F);
    EXPECT_EQ(Heard::Take(), "Content.down Content.up");

    reports.clear();
    Seconds(1);
    list->SetVerticalNormalizedPosition(0);
    Seconds(1);
    // A second at rest, one setting and another second at rest make a single report.
    EXPECT_EQ(reports, std::vector<float>{0});
    EXPECT_EQ(Scrolled(), 1600);
}

TEST_F(ScrollRectTest, AFlingCoastsUntilAFingerCatchesItWithoutClicking) {
    Finger::Fling(Middle, Middle + Vec2(0, 200));
    Frames(8);
    // The finger itself covered only 200, so the rest is coasting.
    const float caughtAt = Scrolled();
    EXPECT_GT(caughtAt, 350);
    // Throws away the events of the fling, so that only the catching tap is judged.
    Heard::Take();
    Finger::Tap(Middle);
    Seconds(1);
    EXPECT_EQ(Scrolled(), caughtAt);
    EXPECT_EQ(Heard::Take(), "Content.down Content.up");
}

TEST_F(ScrollRectTest, EachMovementAtTheEnd) {
    // Pulled 200 beyond the top, elastic content gives way by only about 80 and springs back,
    // clamped content does not move, and unrestricted content goes along and stays.
    const struct {
        ScrollMovement movement;
        float held, settled;
    } cases[] = {
        {ScrollMovement::Elastic, -80, 0}, {ScrollMovement::Clamped, 0, 0}, {ScrollMovement::Unrestricted, -200, -200}};
    for (const auto& [movement, held, settled] : cases) {
        list->SetMovement(movement);
        Finger::Drag(Middle, Middle - Vec2(0, 200));
        EXPECT_NEAR(Scrolled(), held, 6);
        Seconds(1);
        EXPECT_NEAR(Scrolled(), settled, 0.01F);
    }
    for (const auto movement : {ScrollMovement::Elastic, ScrollMovement::Clamped}) {
        list->SetMovement(movement);
        // Starts from 800, whatever the case before left behind. The fling would carry the content
        // past 1600, but it has to stop there with no speed left.
        list->SetVerticalNormalizedPosition(0.5F);
        Finger::Fling(Middle, Middle + Vec2(0, 600));
        Seconds(2);
        EXPECT_EQ(Scrolled(), 1600);
        EXPECT_EQ(list->Velocity(), Vec2(0));
    }
}

TEST_F(ScrollRectTest, ContentThatShrinksBelowTheViewComesBackToTheTopAndStaysThere) {
    list->SetVerticalNormalizedPosition(0);
    // Now 150 high in a view of 400, the content has nowhere to scroll to.
    list->Content().SetSizeDelta({0, 150});
    Seconds(1);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(reports.back(), 1);
    Finger::Fling(Middle, Middle + Vec2(0, 150));
    // Short content still follows the finger for a moment before it returns.
    EXPECT_LT(reports.back(), 1);
    Seconds(1.5F);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollRectTest, TheWheelScrollsEitherKindOfListWithinItsEnds) {
    const auto turn = [](float notches) {
        Input::Instance().Wheel(Middle, {0, notches});
        Frames();
    };
    turn(-2);
    EXPECT_EQ(Scrolled(), 200);
    // One notch moves 100, so five would lead to -300, but the top is the limit.
    turn(5);
    EXPECT_EQ(Scrolled(), 0);

    list->SetVertical(false);
    list->SetHorizontal(true);
    // The width is added to the 400 of the view, which makes 800 and leaves 400 to scroll. One
    // notch of 100 is therefore 0.25, and the upright wheel moves the list sideways.
    list->Content().SetSizeDelta({400, 2000});
    list->SetHorizontalNormalizedPosition(0);
    turn(-1);
    EXPECT_EQ(list->NormalizedPosition(), Vec2(0.25F, 1));
}

}  // namespace
}  // namespace Vorn
