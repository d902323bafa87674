/*
 * Operates buttons, toggles and sliders with a simulated finger and checks what they show, report
 * and call. Each test describes its canvas as text, touches it at screen positions and compares
 * the collected events, whose exact order counts. The last two tests ask the screen query which
 * controls a finger could reach and which texts can be read, with one object for each reason to be
 * listed or left out.
 */
#include "engine/ui/ScreenQuery.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace Vorn {
namespace {

using ControlsTest = UiTest;
using Names = std::vector<std::string>;

// A disabled button ignores the tap but still keeps it from Behind, which would have recorded it.
TEST_F(ControlsTest, AButtonShowsItsStateAndClicksOnlyWhileInteractable) {
    Show(R"(
    - {name: Behind, rect: {}, components: {PressRecorder: {}}}
    - {name: Key, components: {Image: {}, Button: {pressedColor: '#F00', disabledColor: '#00F',
                                                   onClick: [{call: ../Lamp.SetActive, args: [false]}]}}}
    - {name: Lamp})");
    const Image& face = The<Image>("Key");
    const Ref<SceneObject> lamp = &Named("Lamp");
    The<Button>("Key").SetInteractable(false);
    Finger::Tap(Middle);
    EXPECT_EQ(face.ShownColor(), (Color{0, 0, 1}));
    EXPECT_TRUE(lamp->IsActive());
    EXPECT_EQ(Heard::Take(), "");

    The<Button>("Key").SetInteractable(true);
    Finger::Down(Middle);
    EXPECT_EQ(face.ShownColor(), (Color{1, 0, 0}));
    // Leaving the button takes the pressed colour away but does not give up the press: the finger
    // comes up over the button again, and the click turns the lamp off.
    Finger::Move({0, 0});
    EXPECT_EQ(face.ShownColor(), Color::White());
    Finger::Up(Middle);
    EXPECT_EQ(face.ShownColor(), Color::White());
    EXPECT_FALSE(lamp->IsActive());
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
    Show(R"(
    - {name: Tabs, components: {ToggleGroup: {}}}
    - {name: A, rect: {}, components: {Toggle: {group: ../Tabs, isOn: true}}}
    - {name: B, rect: {at: [200, 0]}, components: {Toggle: {group: ../Tabs, mark: Tick}}, children: [{name: Tick}]})");
    // Connected after the canvas is built, so the toggle that starts on is not among the reports.
    for (Toggle* toggle : World::Instance().FindComponents<Toggle>()) {
        toggle->ValueChanged.Connect(&listener, [toggle](bool on) { Heard::Add(*toggle, on ? "on" : "off"); });
    }
    EXPECT_FALSE(Named("B").Child(0).IsActive());
    Finger::Tap(Named("B"));
    // A second tap would turn B off and leave none on, so the group ignores it and nothing more is
    // reported. Without a group, below, the same tap does turn it off.
    Finger::Tap(Named("B"));
    EXPECT_EQ(Heard::Take(), "A.off B.on");
    EXPECT_TRUE(Named("B").Child(0).IsActive());

    The<Toggle>("B").SetGroup(nullptr);
    Finger::Tap(Named("B"));
    EXPECT_EQ(Heard::Take(), "B.off");
}

TEST_F(ControlsTest, ASliderFollowsTapsAndDragsAndReportsEverySetting) {
    Show(R"(
    - {name: Zoom, rect: {size: [400, 80]}, components: {Slider: {value: 0.5, handle: Knob, fill: Fill}}, children: [
        {name: Fill, rect: {anchor: stretch}}, {name: Knob, rect: {size: 60}}]})");
    Slider& slider = The<Slider>("Zoom");
    int reports = 0;
    // Setting the value from within its own report must not report again, or the two would call
    // each other without end.
    slider.ValueChanged.Connect(&listener, [&](float value) {
        ++reports;
        slider.SetValue(value);
    });

    // The finger takes the knob 20 beside its middle and moves by 4 of the slider's 400, which
    // adds 0.01. A knob that jumped to the finger would end at 0.56.
    Finger::Drag(Middle + Vec2(20, 0), Middle + Vec2(24, 0));
    EXPECT_NEAR(slider.GetValue(), 0.51F, 1e-4F) << "the knob neither jumps nor waits for the drag threshold";
    Finger::Tap(Middle - Vec2(100, 0));
    // A tap 100 left of the middle, which is at x 360, means a value of 0.25, and a quarter of 400
    // fills 100.
    EXPECT_NEAR(Finger::CenterOf(Named("Knob")).x, 260, 0.01F);
    EXPECT_NEAR(The<RectTransform>("Fill").Size().x, 100, 0.01F);
    Finger::Drag(Middle, {719, 0});
    EXPECT_EQ(slider.GetValue(), 1);

    reports = 0;
    // The value is cut to the 1 that it already has, and still counts as one setting.
    slider.SetValue(1.1F);
    EXPECT_EQ(reports, 1);
    slider.SetInteractable(false);
    Finger::Tap(Middle);
    EXPECT_EQ(slider.GetValue(), 1);
}

// Buried lies wholly under Card, whereas Peeking sticks out above it. Off is disabled, Away is
// beyond the screen and Clipped is outside its mask. Right stands 5 higher than Left but comes
// after it, so small differences in height still count as one row.
TEST_F(ControlsTest, TheQueryListsWhatAFingerReachesInReadingOrder) {
    Show(R"(
    - {name: Sticker, rect: {at: [0, -300]}, components: {DragRecorder: {}}}
    - {name: Peeking, rect: {at: [0, 85]}, components: {PressRecorder: {}}}
    - {name: Buried, rect: {}, components: {Button: {}}}
    - {name: Card, rect: {size: 240}, components: {Image: {}}}
    - {name: Right, rect: {at: [200, 405]}, components: {Button: {onClick: [../Card.SetActive]}}}
    - {name: Left, rect: {at: [-200, 400]}, components: {Button: {}}}
    - {name: Off, rect: {at: [0, 400]}, components: {Button: {interactable: false}}}
    - {name: Away, rect: {at: [900, 0]}, components: {Button: {}}}
    - {name: Window, rect: {at: [0, -500]}, components: {Mask: {}}, children: [
        {name: Clipped, rect: {at: [200, 0]}, components: {Button: {}}}]})");
    const auto controls = ScreenQuery::ReachableControls();
    Names names;
    for (const auto& control : controls) names.push_back(control.name);
    ASSERT_EQ(names, (Names{"Left", "Right", "Peeking", "Sticker"}));
    EXPECT_EQ(controls[1].calls, Names{"SetActive"});
    // Has to lie on the strip that Card leaves free; at Peeking's own middle the tap would meet
    // Card.
    Finger::Tap(controls[2].at);
    EXPECT_EQ(Heard::Take(), "Peeking.down Peeking.up Peeking.click");

    // Holds for as long as the object lives, and meanwhile nothing can be reached.
    const InputBlock block;
    EXPECT_TRUE(ScreenQuery::ReachableControls().empty());
}

// Dim is half transparent, so the text below it still counts as visible, unlike the one under the
// opaque Card. C shrinks into its box, but D finds no size that fits and is listed as visible and
// as overflowing.
TEST_F(ControlsTest, TheQueryListsVisibleAndOverflowingTexts) {
    Show(R"(
    - {name: A, rect: {}, components: {Text: {text: covered}}}
    - {name: Card, rect: {size: 200}, components: {Image: {}}}
    - {name: B, rect: {at: [0, -300]}, components: {Text: {text: dimmed}}}
    - {name: Dim, rect: {anchor: stretch}, components: {Image: {color: '#0008'}}}
    - {name: C, rect: {at: [0, 300], size: [120, 40]}, components: {Text: {text: shrunk to fit}}}
    - {name: D, rect: {at: [0, 200], size: [40, 20]}, components: {Text: {text: far too long for this}}}
    - {name: E, rect: {at: [0, 900]}, components: {Text: {text: off screen}}}
    - {name: F, rect: {}, components: {CanvasGroup: {alpha: 0}, Text: {text: faded}}})");
    EXPECT_EQ(ScreenQuery::VisibleTexts(), (Names{"shrunk to fit", "far too long for this", "dimmed"}));
    const auto overflows = ScreenQuery::OverflowingTexts();
    ASSERT_EQ(overflows.size(), 1U);
    EXPECT_EQ(overflows[0].path, "/Canvas/D");
}

}  // namespace
}  // namespace Vorn
