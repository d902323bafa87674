/*
 * Drives toolkit widgets as a player would. A test builds a widget from a YAML snippet, works it
 * with a simulated finger while game time is stepped, then reads back its state. Listeners add
 * short names to the shared list `heard`, so a comparison with that list checks which events
 * fired, how often and in what order. Tests with several phases empty the list between them with
 * std::exchange.
 */
#include <gmock/gmock.h>

#include "ToolkitTest.h"
#include "engine/text/FontLibrary.h"
#include "framework/ui/widgets/CommonButton.h"
#include "framework/ui/widgets/CommonScrollRectEx.h"
#include "framework/ui/widgets/CommonText.h"
#include "framework/ui/widgets/CommonToggle.h"
#include "framework/ui/widgets/FontUtility.h"

namespace Vorn {
namespace {

using namespace UI;
using testing::Contains;

class WidgetTest : public ToolkitTest {
protected:
    void Listen(EventDelegateList& list, const char* name) { list.Add(std::make_shared<const Action>(Note(name))); }

    // `fields` is spliced into a YAML flow mapping, so it must read "key: value, key: value". The
    // click listener is already attached on return, which means `heard` counts clicks from the
    // first tap.
    CommonButton& ShowButton(const std::string& fields) {
        auto& button = Show("{template: PillButton, components: {CommonButton: {" + fields + "}}}")
                           .RequireComponent<CommonButton>();
        Listen(button.OnClickEvent(), "click");
        return button;
    }

    static CommonText& ShowLabel(const std::string& fields) {
        return Show("{template: Label, rect: {size: [200, 90]}, components: {CommonText: {" + fields + "}}}")
            .RequireComponent<CommonText>();
    }

    // The point is worked out before the press, so the finger lifts where it landed even if the
    // control changes scale or place meanwhile.
    static void Hold(const Component& control, float seconds) {
        const Vec2 point = Finger::CenterOf(control.Object());
        Finger::Down(point);
        Seconds(seconds);
        Finger::Up(point);
    }
};

TEST_F(WidgetTest, AButtonBouncesAndIgnoresAQuickSecondTap) {
    CommonButton& button = ShowButton("_useClickDelay: true");
    // The values are the running totals expected after taps about 0, 0.25 and 0.5 s in. The second
    // falls within the click delay and is dropped; the third counts again.
    for (const std::size_t clicks : {1, 1, 2}) {
        Finger::Tap(button.Object());
        EXPECT_EQ(heard.size(), clicks);
        Seconds(0.25F);
    }
    // The bounce of the last tap is still under way 0.25 s after it, and half a second later the
    // scale is back to exactly 1.
    EXPECT_LT(button.Object().LocalScale().x, 1);
    Seconds(0.5F);
    EXPECT_EQ(button.Object().LocalScale(), Vec3(1));

    button.SetInteractable(false);
    Finger::Tap(button.Object());
    EXPECT_EQ(heard.size(), 2U);
}

TEST_F(WidgetTest, AButtonSaysWhatItIsMissing) {
    const CommonButton& button = ShowButton("_onlineCheck: true, _loginDoneCheck: true");
    device.reachability = NetworkReachability::NotReachable;
    game.loginDone = false;
    // Both conditions fail at first, and the tap reports the network. Back closes that message and
    // the connection is restored, so the second pass gets as far as the login check.
    for (const char* reason : {"OFFLINE_MSG_02", "MSG_DISABLE_NOT_SYNCHRONIZED"}) {
        Finger::Tap(button.Object());
        Seconds(0.2F);
        EXPECT_THAT(ScreenQuery::VisibleTexts(), Contains(reason));
        Back();
        device.reachability = NetworkReachability::ViaCarrierData;
        Seconds(0.2F);
    }
    game.loginDone = true;
    Finger::Tap(button.Object());
    // The two refused taps raised no click event; the one made with both conditions met did.
    EXPECT_EQ(heard, Texts{"click"});
}

TEST_F(WidgetTest, AHeldButtonRepeatsAndStillClicksButAHeldToggleDoesNotFlip) {
    CommonButton& button = ShowButton("_pressCheckDuration: 0.4");
    Listen(button.onLongClick(), "long");
    Listen(button.onPress(), "press");
    // With a check every 0.4 s, a hold of 1.4 s gives presses at about 0.4, 0.8 and 1.2 s. The
    // long click falls between the last two, and the release still clicks. The two seconds that
    // follow show that repeating stops with the release.
    Hold(button, 1.4F);
    Seconds(2);
    EXPECT_EQ(std::exchange(heard, {}), (Texts{"press", "press", "long", "press", "click"}));

    auto& toggle = Show("{template: Switch}").RequireComponent<CommonToggle>();
    Listen(toggle.onSelected, "on");
    Listen(toggle.onUnselected, "off");
    Listen(toggle.onLongClick, "long");
    // The toggle starts off. The short holds flip it on and then off, while the 1.2 s hold between
    // them reports a long click and leaves the state alone.
    for (const float seconds : {0.1F, 1.2F, 0.1F}) Hold(toggle, seconds);
    EXPECT_EQ(std::exchange(heard, {}), (Texts{"on", "long", "off"}));

    // Turning the toggle off inside its own callback raises no "off", yet the state does change:
    // the next tap selects it again, hence two "on" and nothing else.
    toggle.onSelected.Add(std::make_shared<const Action>([&toggle] { toggle.SetOn(false); }));
    Hold(toggle, 0);
    Hold(toggle, 0);
    EXPECT_EQ(heard, (Texts{"on", "on"}));
}

// Hair is marked isOn and Dress isOnDefault, and the default wins when the row appears. The second
// pass shows that hiding and showing the row brings Dress back after Hair was chosen.
TEST_F(WidgetTest, TheDefaultTabComesOnEachTimeItsRowIsShown) {
    SceneObject& row = Show(R"(
components: {ToggleGroup: {}}
children:
  - name: Hair
    rect: {at: [-100, 0]}
    components: {Image: {}, CommonTabToggle: {group: .., isOn: true, _frames: [HairFrame]}}
    children: [{name: HairFrame}]
  - name: Dress
    rect: {at: [100, 0]}
    components: {Image: {}, CommonTabToggle: {group: .., isOnDefault: true, _frames: [DressFrame]}}
    children: [{name: DressFrame}])");
    const auto framed = [&row] {
        return std::pair(row.Find("Hair/HairFrame")->IsActive(), row.Find("Dress/DressFrame")->IsActive());
    };
    for (int showing = 0; showing < 2; ++showing) {
        Frames();
        EXPECT_EQ(framed(), std::pair(false, true));
        Tap("Hair");
        EXPECT_EQ(framed(), std::pair(true, false));
        row.SetActive(false);
        row.SetActive(true);
    }
}

TEST_F(WidgetTest, ADefaultToggleComesOnAndIsNotToldOfAChangeThatItsCallbackMakes) {
    auto& toggle =
        Show("{components: {Image: {}, CommonToggle: {isOnDefault: true}}}").RequireComponent<CommonToggle>();
    EXPECT_TRUE(toggle.IsOn());
    // The listeners join after the toggle has come on, so `heard` holds nothing of that first
    // change.
    Listen(toggle.onSelected, "on");
    Listen(toggle.onUnselected, "off");
    // The callback undoes each tap by switching the toggle on again. Both taps therefore start
    // from on and report "off", and the nested change is silent.
    toggle.onUnselected.Add(std::make_shared<const Action>([&toggle] { toggle.SetOn(true); }));
    for (int taps = 0; taps < 2; ++taps) Finger::Tap(toggle.Object());
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(heard, (Texts{"off", "off"}));
}

TEST_F(WidgetTest, ALabelShowsItsTextAsSoonAsThereIsOneAndFollowsTheFont) {
    game.texts["SAVE"] = "Save";
    const CommonText& prompt = ShowLabel("_language: SAVE");
    EXPECT_EQ(prompt.GetText(), "Save");

    // With the tables not loaded, a label stays empty and fills itself on a later frame. The
    // hidden one misses that moment and must catch up when it is activated, with no frame in
    // between.
    game.tablesLoaded = false;
    const CommonText& early = ShowLabel("_language: SAVE, _useCurrentFont: true");
    const CommonText& hidden = ShowLabel("_language: SAVE");
    hidden.Object().SetActive(false);
    Frames(5);
    EXPECT_EQ(early.GetText(), "");
    game.tablesLoaded = true;
    Frames();
    EXPECT_EQ(early.GetText(), "Save");
    hidden.Object().SetActive(true);
    EXPECT_EQ(hidden.GetText(), "Save");

    game.language = LanguageType::Thai;
    FontUtility::ChangeFont();
    // The plain label follows the change to Thai, while the one with _useCurrentFont has no font
    // set. The library's language reads "ja" after the Japanese font is asked for, although the
    // game's language is still Thai.
    EXPECT_EQ(prompt.GetFont()->family, "Noto Serif Thai");
    EXPECT_EQ(early.GetFont(), nullptr);
    EXPECT_EQ(FontUtility::GetFontResource(LanguageType::Japanese)->family, "Noto Sans");
    EXPECT_EQ(FontLibrary::Instance().Language(), "ja");
}

TEST_F(WidgetTest, WrappingBreaksBetweenCharactersAndTheEllipsisKeepsToTheBox) {
    // Eleven digits fit on a line, and two lines in the box.
    const struct {
        // Of two spaces at a break, one stays at the line's end and the other gives way to the
        // newline. Hangul is wider, so seven fit. Twenty-two digits fill the box exactly and stay
        // whole; with twenty-three, the last line keeps ten digits and the dots replace the
        // remaining two.
        const char *mode, *text, *shown;
    } cases[] = {
        {"_wrapMode", "123456789012345", "12345678901\n2345"},
        {"_wrapMode", "12345678901  2", "12345678901 \n2"},
        {"_wrapMode", "12\n12345678901", "12\n12345678901"},
        {"_wrapMode", "가나다라마바사아자", "가나다라마바사\n아자"},
        {"_ellipsisMode", "1234567890112345678901", "12345678901\n12345678901"},
        {"_ellipsisMode", "12345678901123456789012", "12345678901\n1234567890..."},
    };
    for (const auto& [mode, text, shown] : cases) {
        CommonText& label = ShowLabel(fmt::format("bestFit: false, {}: true", mode));
        label.SetText(text);
        EXPECT_EQ(label.GetText(), shown);
        // The breaks and dots go into the shown text alone; the text that was set can still be
        // read unchanged.
        EXPECT_EQ(label.OriginalText(), text);
        EXPECT_FALSE(label.Overflows()) << text;
    }
}

TEST_F(WidgetTest, AMarqueeRunsOnlyWhileItsTextIsTooWide) {
    SceneObject& marquee = Show(R"(
rect: {size: [200, 40]}
components: {TextScrollAnimation: {_originObject: Label}}
children: [{template: Label, rect: {size: [300, 40]}}])");
    // Child 0 is the label from the snippet, child 1 the copy that the animation adds behind it.
    const auto x = [&marquee](int child) { return marquee.Child(child).Rectangle()->AnchoredPosition().x; };
    Frames();
    Seconds(1);
    // The pair runs left at about 100 units a second, the copy 400 behind the label. After five
    // seconds the label would be at -500, but it has been moved 800 to the right, behind the copy,
    // and so stands near 300.
    EXPECT_NEAR(x(0), -100, 0.1);
    EXPECT_NEAR(x(1), 300, 0.1);
    Seconds(4);
    EXPECT_NEAR(x(0), 300, 5);

    // At 150 the label fits the box of 200, so the copy goes and the label returns to its resting
    // place.
    marquee.Child(0).Rectangle()->SetSize({150, 40});
    Frames();
    EXPECT_EQ(marquee.Children().size(), 1U);
    EXPECT_EQ(x(0), 0);
}

TEST_F(WidgetTest, AnInnerScrollViewHandsADragAcrossItsAxisToTheOuterOne) {
    SceneObject& outer = Show(R"(
rect: {size: 400}
components: {CommonScrollRect: {content: Page}}
children:
  - name: Page
    rect: {size: [400, 2000]}
    components: {Image: {}, CommonScrollRectEx: {content: Row, horizontal: true, vertical: false}}
    children: [{name: Row, rect: {size: 2000}}])");
    outer.RequireComponent<CommonScrollRect>()._onEndDragAction = [this](const auto&) { heard.push_back("outer"); };
    // This drag is (10, 150), mostly along the outer axis: Page moves by 150 and the sideways 10
    // is dropped. The next is (-100, 10) and moves Row alone, so the outer view hears the end of
    // one drag.
    Finger::Drag({360, 640}, {370, 790});
    Finger::Drag({360, 640}, {260, 650});
    EXPECT_NEAR(glm::distance(Named("Page").Rectangle()->AnchoredPosition(), Vec2(0, 150)), 0, 1);
    EXPECT_NEAR(glm::distance(Named("Row").Rectangle()->AnchoredPosition(), Vec2(-100, 0)), 0, 1);
    EXPECT_EQ(heard, Texts{"outer"});
}

}  // namespace

}  // namespace Vorn
