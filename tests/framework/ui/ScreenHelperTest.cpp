/*
 * Exercises popup stacking, canvas scaler changes, touch filtering, drag rates, safe areas and the
 * reach of the shared controls on a 720 x 1280 screen. Objects are built from YAML, so component
 * and method names in the strings must match registered ones. The tests then read back sorting
 * orders, rectangles and reachable controls, and some change the shared Screen settings before
 * building what depends on them.
 */
#include "ToolkitTest.h"
#include "engine/core/Screen.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/input/EventSystem.h"
#include "framework/popups/PopUp.h"
#include "framework/scenes/SceneBase.h"
#include "framework/ui/screen/CameraManager.h"
#include "framework/ui/screen/CanvaseDataUtility.h"
#include "framework/ui/screen/iOSSafeArea.h"
#include "framework/ui/touch/DragCheck.h"

namespace Vorn {
namespace {

using ScreenHelperTest = ToolkitTest;

// The smallest popup that can be opened and closed from outside: it makes Open public and turns
// the close button's call into Close(), whatever the flag says.
class PlainPop final : public PopUp {
public:
    // The name given here is what the `PlainPop.ClosePopUp` entry in the popup's YAML refers to;
    // if the two differ, the button has nothing to call.
    static void Describe(Type<PlainPop>& type) { type.Base<PopUp>().Method("ClosePopUp", &PlainPop::ClosePopUp); }

    using PopUp::Open;
    void ClosePopUp(bool) override { Close(); }
};

TEST_F(ScreenHelperTest, PopupsStackAboveOneAnotherAndCloseNewestFirst) {
    ComponentTypes::Instance().Add<PlainPop>();
    const auto open = [](const char* name) -> SceneObject& {
        SceneObject& popup = Build(R"(
template: Popup
components:
  Canvas: {sortingOrder: 0}
  PlainPop: {_uiGroup: Window, _bg: Back}
  SortingLayerController: {_canvas: [.]}
set: {Window/Close/CommonButton._onClickEvent: [PlainPop.ClosePopUp]})");
        // Controls() reports object names, so renaming the close button shows which popup is on
        // top.
        popup.Find("Window/Close")->SetName(name);
        popup.RequireComponent<PlainPop>().Open();
        Seconds(0.2F);
        return popup;
    };
    open("First");
    EXPECT_EQ(open("Second").RequireComponent<Canvas>().SortingOrder(), 200);
    // "Gone" is destroyed without being closed, and "Third" still gets 300, the next step after
    // 200. A destroyed popup therefore leaves no hole in the order.
    open("Gone").Destroy();
    EXPECT_EQ(open("Third").RequireComponent<Canvas>().SortingOrder(), 300);

    // Mixes the back key with a tap on the close button, as both must take away the newest popup
    // and uncover the one below.
    const std::pair<const char*, Action> steps[] = {
        {"Third", Back}, {"Second", [] { Tap("Second"); }}, {"First", Back}};
    for (const auto& [newest, close] : steps) {
        EXPECT_EQ(Controls(), Texts{newest});
        close();
        Seconds(0.2F);
    }
    EXPECT_EQ(SceneBase::Current()->PopUpNames(), Texts{});
}

TEST_F(ScreenHelperTest, ACaptureRetunesOnlyTheScalersOfItsCameraThatDoNotShrink) {
    const auto make = [](const char* camera, const char* mode) -> SceneObject& {
        return Build(fmt::format("{{template: Canvas, set: {{CanvasCamera._cameraType: {}, CanvasScaler.mode: {}}}}}",
                                 camera, mode));
    };
    // A canvas that was destroyed before the change must not be touched by it.
    make("ObjectCamera", "Expand").Destroy();
    const SceneObject& room = make("ObjectCamera", "Expand");
    const SceneObject& shrinking = make("ObjectCamera", "Shrink");
    const SceneObject& background = make("DefaultCamera", "Expand");
    EXPECT_EQ(room.RequireComponent<Canvas>().GetCamera(),
              CameraManager::Instance()->GetCamera(UICameraType::ObjectCamera));

    CanvaseDataUtility::SetCanverSetting(UICameraType::ObjectCamera, 1, ScreenMatchMode::MatchWidthOrHeight);
    EXPECT_EQ(room.RequireComponent<CanvasScaler>().MatchMode(), ScreenMatchMode::MatchWidthOrHeight);
    EXPECT_EQ(shrinking.RequireComponent<CanvasScaler>().MatchMode(), ScreenMatchMode::Shrink);
    EXPECT_EQ(background.RequireComponent<CanvasScaler>().MatchMode(), ScreenMatchMode::Expand);
}

TEST_F(ScreenHelperTest, TouchesCountInsideTheBoxAndDragsBecomeRates) {
    SceneObject& pad = Show(R"(
rect: {size: 400, pivot: bottom-left, at: -200}
components: {Image: {}, RayCastFilter: {}, BoxCollider2D: {offset: [100, 0], size: 100}, DragCheck: {_distance: 160}})");
    // The box is placed from the rectangle's centre (360, 640), not from its pivot: offset 100
    // puts its middle at (460, 640) and size 100 makes it span 410 to 510 across. The point (360,
    // 640) is inside the image but outside the box, so it misses.
    EventSystem& events = EventSystem::Instance();
    EXPECT_EQ(events.HitTest({460, 640}), &pad);
    EXPECT_EQ(events.HitTest({360, 640}), nullptr);

    float rate = 0;
    pad.RequireComponent<DragCheck>().RateCallback = [&rate](float part) { rate += part; };
    Finger::Drag({460, 640}, {280, 700});
    EXPECT_NEAR(rate, -2, 1e-4);

    Screen::Instance().dotsPerInch = 420;
    Build("{components: {DragThreshold: {}}}");
    EXPECT_EQ(events.DragThreshold(), 82);
}

TEST_F(ScreenHelperTest, RectanglesKeepClearOfTheNotch) {
    Screen::Instance().unsafe.top = 128;
    SceneObject& safe = Show("{rect: {anchor: stretch}, components: {iOSSafeArea: {_rectTransform: [.]}}}");
    SceneObject& fixed = Show("{rect: {anchor: stretch}, components: {NotchOffsetPos: {_rectTransform: .}}}");
    EXPECT_EQ(safe.Rectangle()->Size(), Vec2(720, 1280)) << "it waits to be asked";
    safe.RequireComponent<iOSSafeArea>().SetSafeArea();
    // 1280 - 128 = 1152. The space is taken from the top, which moves the centre down and makes
    // the local y negative.
    EXPECT_NEAR(safe.Rectangle()->Size().y, 1152, 0.01);
    EXPECT_LT(safe.LocalPosition().y, 0);
    // NotchOffsetPos acts without being asked and gives up less height here: 1280 - 1217 = 63.
    EXPECT_NEAR(fixed.Rectangle()->Size().y, 1217, 0.01);
    EXPECT_LT(fixed.LocalPosition().y, 0);
}

TEST_F(ScreenHelperTest, EverySharedControlCanBeReachedAndIsLargeEnoughForAFinger) {
    for (const std::string name : {"RoundButton", "BadgeButton", "PillButton", "IconPillButton", "ArrowButton",
                                   "Slider", "StepSlider", "Switch", "TextField", "VerticalList", "HorizontalList"}) {
        SceneObject& shown = Show("{template: " + name + "}");
        // Lets the new control settle before its reach and size are measured.
        Frames();
        const auto controls = ScreenQuery::ReachableControls();
        EXPECT_EQ(controls.size(), name == "StepSlider" ? 3U : 1U) << name;
        for (const auto& control : controls) {
            const Vec2 size = control.object->Rectangle()->Size();
            EXPECT_GE(std::min(size.x, size.y), name == "BadgeButton" ? 48 : 72) << name;
        }
        // Removed before the next template is shown, or its controls would be counted with the
        // next ones.
        shown.Destroy();
    }
}

}  // namespace

}  // namespace Vorn
