/*
 * Plays touches on a small world built from YAML and compares what the components heard with an
 * expected string. Show builds the canvas, Finger or Input supplies the touches, and the recorders
 * append to one shared text that Heard::Take reads and empties, so an expectation covers just what
 * happened since the last Take. Hit tests skip the events and ask HitAt for the name of the object
 * in front. Sizes and positions are worked out from a 720 by 1280 screen, whose centre is Middle,
 * and from an empty rect being 100 by 100 and centred.
 */
#include "engine/ui/UiTest.h"
#include "engine/ui/canvas/ScreenPoints.h"
#include "engine/ui/controls/Button.h"

namespace Vorn {
namespace {

class LeftHalfOnly : public Component, public HitFilter {
    bool AcceptsTouch(Vec2 point) const override { return ScreenPoints::ToLocal(Object(), point)->x < 0; }
};

class SizeAtCreation : public Component {
public:
    Vec2 size;

private:
    // Copies the size during creation, so a canvas that got its size later would leave a wrong
    // value here even if the rectangle were right by the end.
    void OnCreate() override { size = Object().Rectangle()->Size(); }
};

class TouchTest : public UiTest {
protected:
    static void ShowTwoKeys() {
        Show(
            " [{name: A, rect: {}, components: {PressRecorder: {}}},"
            "  {name: B, rect: {at: [200, 0]}, components: {PressRecorder: {}}}]");
    }
    // The centre of B: its rect lies 200 to the right of Middle, 360 + 200 = 560.
    static constexpr Vec2 OnB{560, 640};
};

TEST_F(TouchTest, AClickNeedsTheFingerToLiftWhereItPressed) {
    ShowTwoKeys();
    // Press and lift both arrive before a frame runs, and must still come out as a whole click.
    Input::Instance().TouchDown(7, Middle);
    Input::Instance().TouchUp(7, Middle);
    Frames();
    EXPECT_EQ(Heard::Take(), "A.down A.up A.click");

    Finger::Drag(Middle, OnB);
    EXPECT_EQ(Heard::Take(), "A.down A.up");
    // A reaches 50 to each side of its centre, so 40 to the right the finger is still on it.
    Finger::Drag(Middle, Middle + Vec2(40, 0));
    EXPECT_EQ(Heard::Take(), "A.down A.up A.click") << "with nothing to drag, a wobble is still a tap";

    Finger::Down(Middle);
    // With the press target cleared, the lift has no one to go to: neither up nor click follows.
    EventSystem::Instance().ClearPressTarget();
    Finger::Up(Middle);
    EXPECT_EQ(Heard::Take(), "A.down");
}

TEST_F(TouchTest, ASecondFingerPressesNothing) {
    ShowTwoKeys();
    Finger::Down(Middle);
    Finger::Down(OnB, 1);
    Finger::Up(OnB, 1);
    // The second finger goes down again while the first still holds A. It does not inherit the
    // press when the first lifts, so its own lift over B stays silent.
    Finger::Down(OnB, 1);
    Finger::Up(Middle);
    Finger::Up(OnB, 1);
    EXPECT_EQ(Heard::Take(), "A.down A.up A.click");
}

TEST_F(TouchTest, ABlockLiftsTheFingerAndDropsTouchesAndTheBackKey) {
    ShowTwoKeys();
    Finger::Down(Middle);
    {
        // The block itself ends the press: A hears up but no click, and the real lift inside the
        // block adds nothing. Blocks nest, so the end of the inner one must not let touches
        // through while the outer one lives.
        const InputBlock outer;
        { const InputBlock inner; }
        Finger::Up(Middle);
        Finger::Tap(OnB);
        Input::Instance().PressBack();
        Frames();
        EXPECT_FALSE(Input::Instance().BackPressed());
        EXPECT_EQ(Heard::Take(), "A.down A.up");
    }
    // Nothing dropped during the block is replayed after it; the text starts with this new tap.
    Finger::Tap(OnB);
    EXPECT_EQ(Heard::Take(), "B.down B.up B.click");
    Input::Instance().PressBack();
    Frames();
    EXPECT_TRUE(Input::Instance().BackPressed());
    // A back press lasts for one frame, so the next one must clear it.
    Frames();
    EXPECT_FALSE(Input::Instance().BackPressed());
}

TEST_F(TouchTest, ADragPastTheThresholdTakesThePressAndLosesNoDistance) {
    Show(R"(
    - {name: List, rect: {size: 600}, components: {DragRecorder: {}}, children: [
        {name: Cell, rect: {}, components: {PressRecorder: {}}, children: [{name: Icon, rect: {}, components: {Image: {}}}]},
        {name: Doll, rect: {at: [200, 0]}, components: {PressRecorder: {}, DragRecorder: {}}}]})");
    Vec2 travel;
    The<DragRecorder>("List").Dragged.Connect(&listener, [&](const PointerEvent& event) { travel += event.delta; });

    // The threshold lies between these two drags: 9 pixels still click the cell, 20 start a drag.
    // Icon handles nothing, so the press goes up to Cell and the drag further up to List. Cell
    // then hears up without a click, before List begins.
    Finger::Drag(Middle, Middle + Vec2(9, 0));
    EXPECT_EQ(Heard::Take(), "Cell.down Cell.up Cell.click");
    Finger::Drag(Middle, Middle + Vec2(20, 0));
    EXPECT_EQ(Heard::Take(), "Cell.down Cell.up List.begin List.end");
    // The full 20 arrive, including the part covered before the drag was recognised.
    EXPECT_EQ(travel, Vec2(20, 0));
    // Doll handles both presses and drags, so it keeps its press while dragged and hears up before
    // end, but no click.
    Finger::Drag(OnB, OnB + Vec2(20, 0));
    EXPECT_EQ(Heard::Take(), "Doll.down Doll.begin Doll.up Doll.end");
}

TEST_F(TouchTest, APinchIsOneDragAFrameWithBothFingersMoves) {
    Show(" [{name: Photo, rect: {size: 600}, components: {DragRecorder: {}}}]");
    Input& input = Input::Instance();
    std::vector<float> spreads;
    The<DragRecorder>("Photo").Dragged.Connect(&listener, [&](const PointerEvent&) {
        // The indexing below relies on both touches being present, hence an assertion that leaves
        // the handler.
        ASSERT_EQ(input.TouchCount(), 2);
        spreads.push_back(input.Touches()[1].delta.x - input.Touches()[0].delta.x);
    });
    Finger::Down({300, 640});
    Finger::Down({400, 640}, 1);
    Finger::Move({405, 640}, 1);
    // This move is set without running a frame, so it joins the next one in a single event. The
    // first event has spread 5 - 0 = 5, the second 10 - (-10) = 20, and the idle frame at the end
    // adds none.
    input.TouchMove(0, {290, 640});
    Finger::Move({415, 640}, 1);
    Frames();
    EXPECT_EQ(spreads, (std::vector<float>{5, 20}));
}

TEST_F(TouchTest, HandlersMayDestroyHideAndThrow) {
    // Builds a fresh button whose click runs the action, taps it and returns what was heard.
    // Button stands before PressRecorder, so an action that destroys or hides the canvas keeps the
    // click from reaching the recorder.
    const auto buttonThat = [&](const Action& action) {
        Show(" [{name: Key, rect: {}, components: {Button: {}, PressRecorder: {}}}]");
        The<Button>("Key").Clicked.Connect(&listener, action);
        Finger::Tap(Middle);
        return Heard::Take();
    };
    EXPECT_EQ(buttonThat([] { Named("Canvas").Destroy(); }), "Key.down Key.up");
    EXPECT_EQ(buttonThat([] { Named("Canvas").SetActive(false); }), "Key.down Key.up");
    buttonThat([] { throw std::runtime_error("broken handler"); });
    EXPECT_TRUE(log.TakeError("broken handler"));

    Show(" [{name: Doll, rect: {}, components: {DragRecorder: {}}}]");
    // The object goes away during its first drag event. No end may be sent to it, and the event
    // system must not stay in a drag.
    The<DragRecorder>("Doll").Dragged.Connect(&listener, [](const PointerEvent&) { Named("Doll").Destroy(); });
    Finger::Drag(Middle, OnB);
    EXPECT_EQ(Heard::Take(), "Doll.begin");
    EXPECT_FALSE(EventSystem::Instance().IsDragging());
}

TEST_F(TouchTest, WhatTakesATouch) {
    ComponentTypes::Instance().Add<LeftHalfOnly>();
    const std::string panel = "children: [{name: X, rect: {size: 400}, components: {Image: {}}}]";
    // Offsets count from the middle of X. Turned by 45 degrees, its corner lies at about 70.7, so
    // (65, 0) hits, while (45, 45) is about 63.6 out towards a side that is only 50 away. A mask,
    // group, canvas or filter on X also governs its child of 400, and since both are called X, a
    // hit on either gives the same name.
    const struct {
        std::string object;
        Vec2 at;
        bool hit;
    } cases[] = {
        {"components: {Image: {color: '#0000'}}", {}, true},
        {"components: {Image: {raycastTarget: false}}", {}, false},
        {"components: {Image: {enabled: false}, Button: {}}", {}, false},
        {"components: {Text: {text: Hi}}", {}, false},
        {"components: {Text: {text: Hi}, Button: {}}", {}, true},
        {"components: {Button: {enabled: false}}", {}, false},
        {"scale: [-2, 1, 0], components: {Image: {}}", {90, 0}, true},
        {"scale: 0, components: {Image: {}}", {}, false},
        {"rotation: [0, 0, 45], components: {Image: {}}", {65, 0}, true},
        {"rotation: [0, 0, 45], components: {Image: {}}", {45, 45}, false},
        {"components: {Mask: {}}, " + panel, {45, 45}, true},
        {"components: {Mask: {}}, " + panel, {55, 0}, false},
        {"components: {Mask: {radius: 999}}, " + panel, {45, 45}, false},
        {"components: {CanvasGroup: {blocksTouches: false}}, " + panel, {}, false},
        {"components: {Canvas: {enabled: false}}, " + panel, {}, false},
        {"components: {LeftHalfOnly: {}}, " + panel, {-10, 0}, true},
        {"components: {LeftHalfOnly: {}}, " + panel, {10, 0}, false},
    };
    for (const auto& [object, at, hit] : cases) {
        SceneObject& canvas = Show(" [{name: X, rect: {}, " + object + "}]");
        EXPECT_EQ(HitAt(at), hit ? "X" : "") << object;
        // Removed so that an earlier X cannot answer for the next case.
        canvas.Destroy();
    }
}

TEST_F(TouchTest, TheFrontIsChosenByCameraThenLayerThenOrder) {
    // Written first, so that the layer Forward exists when ByLayer names it.
    WriteResource("Layers.yaml", "{layers: [Default], sortingLayers: [Default, Forward]}");
    Build("{name: Top, components: {Camera: {depth: 5}}}");
    Build("{name: Unbound, components: {Canvas: {sortingOrder: 1}, Image: {}}}");
    Build("{name: ByCamera, components: {Canvas: {camera: /Top}, Image: {}}}");
    Build("{name: ByLayer, components: {Canvas: {camera: /Eye, sortingLayer: Forward}, Image: {}}}");
    Show(R"(
    - {name: ByOrder, components: {Canvas: {overrideSorting: true, sortingOrder: 9}, Image: {}}}
    - {name: First, components: {Canvas: {sortingOrder: 99}, Image: {}}}
    - {name: Second, components: {Image: {}}})");
    // Each front object is hidden to uncover the next. A canvas without a camera beats those with
    // one, then camera depth, layer and order decide. First comes last despite its 99: it does not
    // override sorting, so its later sibling Second covers it.
    for (const char* name : {"Unbound", "ByCamera", "ByLayer", "ByOrder", "Second", "First"}) {
        EXPECT_EQ(HitAt({}), name);
        Named(name).SetActive(false);
    }
}

TEST_F(TouchTest, ACanvasHasItsSizeBeforeItsChildrenAreCreatedAndFillsTheScreen) {
    ComponentTypes::Instance().Add<SizeAtCreation>();
    // Sizes follow from a reference of 720 by 1280. For 1080 by 2400 the ratios are 1.5 and 1.875:
    // the default takes the smaller, giving 720 by 1600, and Shrink the larger, giving 576 by
    // 1280. For the square screen, match 1 follows the height (1024 / 1280 = 0.8, so 1280 a side)
    // and the default match the width (720 a side).
    const struct {
        Int2 screen;
        std::string scaler;
        Vec2 size;
    } cases[] = {
        {{720, 1280}, "", {720, 1280}},
        {{1080, 2400}, "", {720, 1600}},
        {{1080, 2400}, "mode: Shrink", {576, 1280}},
        {{1024, 1024}, "mode: MatchWidthOrHeight, match: 1", {1280, 1280}},
        {{1024, 1024}, "mode: MatchWidthOrHeight", {720, 720}},
    };
    for (const auto& [screen, scaler, size] : cases) {
        Screen::Instance().size = screen;
        SceneObject& canvas =
            Build("{name: Canvas, components: {Canvas: {}, CanvasScaler: {" + scaler +
                  "}}, children: [{name: All, rect: {anchor: stretch}, components: {SizeAtCreation: {}}}]}");
        EXPECT_LT(glm::distance(The<SizeAtCreation>("All").size, size), 0.01F) << scaler;
        // Whatever the screen, the canvas is 12.8 world units high: 1280 units give a scale of
        // 0.01, 1600 give 0.008.
        EXPECT_NEAR(canvas.LocalScale().x, 12.8F / size.y, 1e-6F);
        EXPECT_LT(glm::distance(ScreenPoints::Bounds(The<RectTransform>("All")).Max(), Vec2(screen)), 0.01F);
        canvas.Destroy();
    }
}

TEST_F(TouchTest, AStackClosesTheGapsOfHiddenChildren) {
    Show(R"(
    - {name: Row, rect: {size: [600, 100]}, components: {Stack: {spacing: 20}}, children: [
        {name: No, rect: {size: 200}}, {name: Yes, rect: {anchor: left, pivot: left}}]}
    - {name: Column, rect: {pivot: top}, components: {Stack: {vertical: true, hug: true, padding: 5}}, children: [
        {name: One, rect: {}}, {name: Two, rect: {}}]})");
    const auto placeOf = [](const char* name) { return glm::round(Finger::CenterOf(Named(name)) - Middle); };
    // The row's content is 200 + 20 + 100 = 320 wide and centred, so it starts at -160: No is
    // centred at -60, and Yes runs from 60 to 160. The anchor and pivot of Yes do not shift it.
    EXPECT_EQ(placeOf("No"), Vec2(-60, 0));
    EXPECT_EQ(placeOf("Yes"), Vec2(110, 0));
    // The column hangs from the middle: padding 5, One down to -105, then Two centred at -155.
    // Hugging makes the height 5 + 100 + 100 + 5 = 210.
    EXPECT_EQ(placeOf("Two"), Vec2(0, -155));
    EXPECT_EQ(The<RectTransform>("Column").Size().y, 210);
    Named("No").SetActive(false);
    // The stack is laid out again by the next frame; the hidden child then takes neither width nor
    // spacing.
    Frames();
    EXPECT_EQ(placeOf("Yes"), Vec2(0, 0));
}

}  // namespace
}  // namespace Vorn
