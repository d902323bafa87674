/*
 * Runs scene changes, fades, the pop-up stack and the back key against a small world of three
 * scenes that the fixture writes as resources. The fixture registers the component types, loads
 * Title and steps one frame, so a test starts inside a running scene. From there a test acts
 * through the singletons or a simulated finger, lets time pass with Frames or Seconds, and reads
 * the outcome from the scene controller or from SceneBase::Current(). References into Title are
 * good until a test changes the scene; a test that goes further has to look objects up again.
 */
#include <gmock/gmock.h>

#include "engine/scene/ComponentTypes.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/input/Input.h"
#include "framework/FrameworkTypes.h"
#include "framework/popups/PopUp.h"
#include "framework/popups/TweenAnimationUtility.h"
#include "framework/root/GameManager.h"
#include "framework/scenes/FadeInOut.h"
#include "framework/scenes/SceneControllManager.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/ui/ToolkitTypes.h"
#include "framework/ui/message/MessageBox.h"
#include "framework/ui/overlay/LoadingBlockUtility.h"
#include "support/Finger.h"
#include "support/framework/FrameworkTest.h"

namespace Vorn {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The scene files name this type as a component, so it can be created from them once the fixture
// has registered it.
struct Title final : SceneBase {
    Title() : SceneBase(SceneType::Title) {}
};
struct Main final : SceneBase {
    Main() : SceneBase(SceneType::Main) {}
};

// Stands between two general scenes: as soon as it starts, it asks the controller which scene is
// due and loads that one.
struct Loading final : SceneBase {
    Loading() : SceneBase(SceneType::Loading) {}
    void OnStart() override {
        SceneBase::OnStart();
        GameManager::SceneCtr().LoadScene(GameManager::SceneCtr().NextSceneType(), true);
    }
    // Logs the progress with two decimals, which is the exact text the first test searches the log
    // for.
    void NextSceneProgress(float progress) override { Log::Info("progress {:.2f}", progress); }
};

// The plainest pop-up that can close. It makes Open callable from the tests and closes for good or
// ill whatever the flag says.
struct Card : PopUp {
    using PopUp::Open;
    void ClosePopUp(bool) override { CloseAndDeactivate(); }
};

// A pop-up that refuses to close: ClosePopUp does nothing, so it stays on the stack after the back
// key and after AllClosePopUp.
struct Consent final : Card {
    void ClosePopUp(bool) override {}
};

class SceneTest : public FrameworkTest {
protected:
    // The types have to be registered before the scene is loaded, because the scene text refers to
    // components by their type names.
    SceneTest() {
        RegisterUiTypes();
        RegisterFrameworkTypes();
        RegisterToolkitTypes();
        ComponentTypes::Instance().Add<Title, Main, Loading, Card, Consent>();
        // This scene has neither a GameManager nor a SceneLoader of its own; the first test relies
        // on the latter when it expects no loader here.
        WriteResource("Scenes/Loading.yaml", "[{name: Scene, components: {Loading: {}}}]");
        WriteResource("Scenes/Main.yaml",
                      "[{name: Root, components: {GameManager: {}}}, {name: Scene, components: {Main: {}}}]");
        // Sets up the chain that the first test sets off with one tap: Start calls FadeOut on its
        // parent, the fade takes 0.5 s, and its end calls SceneLoad, which goes to Main by way of
        // the loading scene.
        WriteResource("Scenes/Title.yaml", R"(
- {name: Root, components: {GameManager: {}}}
- name: Scene
  components:
    Title: {}
    Canvas: {}
    SceneLoader: {LoadsceneType: Main, UseLoadScene: true}
    FadeInOut: {_fadeImage: Fade, _fadeDurationTime: 0.5, _fadeOutEnd: [SceneLoader.SceneLoad]}
  children:
    - {name: Start, rect: {size: 200}, components: {Button: {onClick: [../FadeInOut.FadeOut]}}}
    - {name: Fade, rect: {anchor: stretch}, components: {Image: {}}})");
        World::Instance().LoadSceneNow("Title");
        Frames();
    }

    // Builds a pop-up of type T and opens it at once. The object starts inactive, so it is Open
    // that brings it up. The backdrop gets a faint red of its own, which lets a test tell the
    // colour that is kept from the alpha that Open replaces.
    template <class T = Card>
    static T& OpenPopUp(float alpha = 0) {
        SceneObject& object =
            Build("{name: Pop, active: false, components: {" + TypeOf<T>().Name() + R"(: {_uiGroup: Window, _bg: Back}},
            children: [{name: Back, components: {Image: {color: "#FF000020"}}}, {name: Window}]})");
        T& popUp = object.RequireComponent<T>();
        popUp.Open({}, alpha);
        return popUp;
    }

    // The frame after the press gives the scene the chance to handle it; without it the stack
    // would be read too early.
    static void Back() {
        Input::Instance().PressBack();
        Frames();
    }

    // The names of the open pop-ups, newest first.
    static std::vector<std::string> Stack() { return SceneBase::Current()->PopUpNames(); }
};

TEST_F(SceneTest, ATouchFadesOutAndGoesThroughTheLoadingScene) {
    const SceneControllManager& scenes = GameManager::SceneCtr();
    // Reads the current, the previous and the previous general scene afresh at every call. Loading
    // counts as a previous scene but not as a general one, which is why the last two can differ.
    const auto history = [&] {
        return std::vector{scenes.CurrentScene(), scenes.PrevScene(), scenes.PrevGeneralScene()};
    };
    using enum SceneType;
    // Right after the first load there is no earlier scene, and all three answers are Title.
    EXPECT_THAT(history(), ElementsAre(Title, Title, Title));

    const Image& cover = World::Instance().Find("Fade")->RequireComponent<Image>();
    // The cover goes from opaque to clear in 0.5 s, so half of its alpha is left after 0.25 s.
    FadeInOut::Instance()->FadeIn();
    Seconds(0.25F);
    EXPECT_NEAR(cover.GetColor().a, 0.5F, 1e-3F);
    Seconds(0.25F);
    EXPECT_FALSE(FadeInOut::Instance()->IsFade());

    Finger::Tap(*World::Instance().Find("Start"));
    // Waits for the loading scene, the first one that is not general. The limit of 40 frames is
    // about a second, twice the fade, and keeps a change that fails to come from hanging the test.
    for (int frame = 0; frame < 40 && scenes.IsGeneralScene(); ++frame) Frames();
    EXPECT_THAT(history(), ElementsAre(Loading, Title, Title));
    // Title took its loader along, and the loading scene has none.
    EXPECT_EQ(SceneLoader::Instance(), nullptr);

    Seconds(1);
    EXPECT_THAT(history(), ElementsAre(Main, Loading, Title));
    EXPECT_TRUE(log.TakeInfo("progress 0.00"));
    EXPECT_TRUE(log.TakeInfo("progress 1.00"));
    // The progress goes to 1.00 without a report that stops at 0.90.
    EXPECT_FALSE(log.TakeInfo("progress 0.90"));
    EXPECT_TRUE(SceneBase::Current()->IsSceneDone());
    EXPECT_EQ(scenes.GetSceneUseCount(Main), 1);
    // The game is told of Title and Main, but not of the loading scene between them.
    EXPECT_THAT(game.scenes, ElementsAre("Title", "Main"));
}

TEST_F(SceneTest, AFadeOutDuringTheFadeInWinsAndMayReloadTheScene) {
    // A Ref turns false once its scene is destroyed, which is how the test later knows that Title
    // was really built anew.
    const Ref<SceneBase> first = SceneBase::Current();
    SceneLoader::Instance()->LoadsceneType = SceneType::Title;
    FadeInOut::Instance()->FadeIn();
    Seconds(0.25F);
    // The fade-in is half done here. It would have ended 0.25 s later, so the 0.4 s that follow go
    // past that moment: if its end still counted, it would clear the fade state and switch the
    // cover off during the fade-out.
    FadeInOut::Instance()->FadeOut();
    Seconds(0.4F);
    EXPECT_TRUE(FadeInOut::Instance()->IsFade());
    EXPECT_TRUE(World::Instance().Find("Fade")->RequireComponent<Image>().IsEnabled());
    Seconds(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(SceneBase::Current()->IsSceneDone());
    // The load in the fixture is the first use, the reload the second.
    EXPECT_EQ(GameManager::SceneCtr().GetSceneUseCount(SceneType::Title), 2);
}

TEST_F(SceneTest, TheBackKeyGoesToTheNewestLivingPopup) {
    Card& oldest = OpenPopUp();
    OpenPopUp<Consent>();
    OpenPopUp();
    // A destroyed pop-up drops off the stack without being closed first.
    OpenPopUp().Object().Destroy();
    // Adding a pop-up that is already listed neither doubles it nor moves it to the front.
    oldest.AddPopUpIInterface();
    EXPECT_THAT(Stack(), ElementsAre("Card", "Consent", "Card"));
    // The first press closes the newest Card. The second reaches Consent, which refuses, and the
    // press is not handed on to the older Card below it.
    Back();
    Back();
    EXPECT_THAT(Stack(), ElementsAre("Consent", "Card"));
    // Unlike the back key, this gets past Consent and closes the Card beneath.
    SceneBase::Current()->AllClosePopUp();
    EXPECT_THAT(Stack(), ElementsAre("Consent"));
    // No press found the stack empty, so the question about quitting was not asked.
    EXPECT_THAT(game.events, IsEmpty());
}

TEST_F(SceneTest, WithNoPopupTheBackKeyAsksWhetherToQuit) {
    // One image and one text stand in for all the parts the box refers to; the test looks at its
    // state and events, not its layout.
    Build(R"(
name: Box
components:
  MessageBox: {_back: Part, _messageGroup: Part, _confirmBtsGroup: Part, _cancelBtsGroup: Part, _exitBtnImage: Part,
               _buttonCancelIconImage: Part, _progressImage: Part,
               _titleText: Words, _notifyText: Words, _confirmText: Words, _cancelText: Words}
children: [{name: Part, components: {Image: {}}}, {name: Words, components: {CommonText: {_useCurrentFont: true}}}])");
    // The presses open, cancel and open the box again, which accounts for the first three events.
    // The half second after each one lets the box finish moving before the next.
    for (int press = 0; press < 3; ++press) {
        Back();
        Seconds(0.5F);
    }
    EXPECT_THAT(Stack(), ElementsAre("MessageBox"));
    EXPECT_FALSE(World::Instance().IsQuitting());
    MessageBox::Instance()->ClickConfirmBtn();
    EXPECT_TRUE(World::Instance().IsQuitting());
    EXPECT_THAT(game.events,
                ElementsAre("app_end_pop", "app_end_pop_btn_cancel", "app_end_pop", "app_end_pop_btn_confirm"));
}

TEST_F(SceneTest, TheBackKeyIsIgnoredUnderTheLoadingBlockAFadeOrALoad) {
    Card& card = OpenPopUp();
    Build(
        "{name: Block, components: {LoadingBlockUI: {objLock: Lock, _loadingImage: Lock}}, children: [{name: Lock, "
        "components: {Image: {}}}]}");
    // The condition stays false, so the block remains until CloseLoading takes it away.
    LoadingBlockUtility::Loading(&card.Object(), [] { return false; });
    SceneBase::Current()->CheckEscape();
    LoadingBlockUtility::CloseLoading();
    FadeInOut::Instance()->FadeIn();
    // One frame into a fade of 0.5 s, so the press falls inside it. The second that follows ends
    // the fade before the load is tried.
    Back();
    Seconds(1);
    SceneLoader::Instance()->UseAsync = true;
    // The load runs in the background, so Title and the card still exist when the press is handled
    // and the card can be asked afterwards.
    SceneLoader::Instance()->SceneLoad();
    Back();
    EXPECT_TRUE(card.IsOpen());
}

TEST_F(SceneTest, APopupGrowsDimsAndClosesAlsoDuringAPause) {
    GameManager::Instance().Pause();
    Card& card = OpenPopUp(0.8F);
    const SceneObject& window = *card.Object().Find("Window");
    const Image& backdrop = card.Object().Find("Back")->RequireComponent<Image>();
    // The window grows to full size in 0.15 s; half of that time gives half the scale, although
    // the game is paused.
    Seconds(0.075F);
    EXPECT_NEAR(window.LocalScale().x, 0.5F, 1e-3F);
    Seconds(0.075F);
    // Red comes from the backdrop's own colour, while 0.8 is the alpha given to Open.
    EXPECT_EQ(backdrop.GetColor(), (Color{1, 0, 0, 0.8F}));

    card.ClosePopUp(false);
    // Closing hides the window at once, but the backdrop still needs 0.15 s to fade, so three
    // frames later it is there.
    EXPECT_FALSE(window.IsActive());
    Frames(3);
    EXPECT_TRUE(backdrop.Object().IsActive());
    card.Open();
    Seconds(1);
    EXPECT_TRUE(window.IsActive()) << "the close that was still fading does not hide it again";
    // Without an argument, Open dims to 0.6, not to the 0.8 of the time before.
    EXPECT_FLOAT_EQ(backdrop.GetColor().a, 0.6F);

    card.ClosePopUp(false);
    Seconds(0.15F);
    EXPECT_FALSE(card.Object().IsActive());
}

TEST_F(SceneTest, EachSortingLayerStacksAboveWhatItHolds) {
    SceneBase& scene = *SceneBase::Current();
    SceneObject& low = SceneObject::Create("Low");
    SceneObject& high = SceneObject::Create("High");
    scene.AddSortingLayerAndOrder(low, 1, 5);
    // The object is already on layer 1, so the 500 is ignored; otherwise the maximum would be 600.
    scene.AddSortingLayerAndOrder(low, 1, 500);
    scene.AddSortingLayerAndOrder(low, 2, -20);
    scene.AddSortingLayerAndOrder(high, 1, 130);
    // The top of a layer lies 100 above its highest order: 130 gives 230. On layer 2 the order of
    // -20 gives 100 rather than 80, as if it were 0. Without the high object, layer 1 falls back
    // to 5 + 100.
    EXPECT_EQ(scene.GetMaxSortingOrder(1), 230);
    EXPECT_EQ(scene.GetMaxSortingOrder(2), 100);
    scene.RemoveSortingLayerAndOrder(high, 1);
    EXPECT_EQ(scene.GetMaxSortingOrder(1), 105);
}

TEST_F(SceneTest, PanelsLeaveOldestFirstWhileTheyTakeThemselvesOffTheList) {
    // Takes itself off the scene's list from within DisAppear, so the list changes while
    // AllDisappearAction is still working through it. A plain walk over the live list could skip a
    // panel.
    struct Panel final : Component, IAppearDisappearObject {
        float DurationTime() const override { return seconds; }
        void AddInterface() override { SceneBase::Current()->AddAppearDisappear(this); }
        void RemoveInterface() override { SceneBase::Current()->RemoveAppearDisappear(this); }
        void DisAppear(bool) override {
            RemoveInterface();
            left->push_back(seconds);
        }
        float seconds = 0;
        std::vector<float>* left = nullptr;
    };
    std::vector<float> left;
    for (const float seconds : {1, 3, 2}) {
        Panel& panel = SceneObject::Create("Panel").AddComponent<Panel>();
        panel.seconds = seconds;
        panel.left = &left;
        // Joins the list by hand, after its duration is set.
        panel.AddInterface();
    }
    EXPECT_EQ(SceneBase::Current()->GetMaxAppearDisappearDurationTime(), 3);
    SceneBase::Current()->AllDisappearAction();
    // They leave in the order in which they were added, not by duration.
    EXPECT_THAT(left, ElementsAre(1, 3, 2));
}

TEST_F(SceneTest, AClockHandComesToRestOneTickOn) {
    SceneObject& hand = SceneObject::Create("Hand");
    TweenAnimationUtility::ClockRotateTween(hand);
    // The hand turns clockwise by 45 degrees, from 0 to 315. On the way it swings 5 degrees too
    // far, to 310, and then settles back.
    Seconds(0.225F);
    EXPECT_NEAR(hand.LocalEuler().z, 310, 0.1F);
    Seconds(1);
    EXPECT_NEAR(hand.LocalEuler().z, 315, 0.01F);
}

}  // namespace

}  // namespace Vorn
