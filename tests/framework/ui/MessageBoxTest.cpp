/*
 * Sends requests through the message box functions and answers them as a player would, by touch or
 * with the back key. Requests queue up and one box shows them in turn, so a test has to wait with
 * Settle before it looks at the next message. Callbacks are given as Note actions that write into
 * heard; those that must not run are called "wrong". The tests also cover what cuts the queue
 * short: clearing it, a change of scene and a change of language.
 */
#include <gmock/gmock.h>

#include "ToolkitTest.h"
#include "framework/scenes/FadeInOut.h"
#include "framework/scenes/SceneBase.h"
#include "framework/ui/message/MessageBox.h"
#include "framework/ui/message/MessageBoxUtility.h"

namespace Vorn {
namespace {

using namespace MessageBoxUtility;
using testing::Contains;

class MessageBoxTest : public ToolkitTest {
protected:
    // The pattern that is added to a message with a countdown: "timed" with 30 seconds left reads
    // "timed 30".
    MessageBoxTest() { game.texts["RETURN_TO_TITLE_SEC_COUNT"] = " {0}"; }

    /// Long enough for one message to close and the next to open.
    static void Settle() { Seconds(0.4F); }
    // Looks the text up anew each time, so it works after the box has been replaced in another
    // scene.
    static std::string Message() { return Named("Message").RequireComponent<Text>().GetText(); }
};

TEST_F(MessageBoxTest, EveryTypeTakesItsTurnAndAnswersTouchesAndTheBackKey) {
    bool ready = false;
    // All six are requested before the first is shown, which is what tests the queue.
    MessageBoxConfirm("notice", Note("wrong"), Note("notice left"));
    MessageBoxConfirmCancel("question", Note("wrong"), Note("question cancelled"), Note("wrong"));
    MessageBoxConfirmQuit("quit", Note("wrong"), Note("wrong"), Note("quit left"));
    MessageBoxWaiting("waiting", [&ready] { return ready; });
    MessageBoxConfirmTimeWait("timed", Note("timed confirmed"), 30);
    MessageBoxConfirmCancel("last", Note("wrong"), Note("last cancelled"));

    // Wraps an answer: first the back key has to leave the message as it is, then the real answer
    // is given. The inner lambda copies the answer because it runs after this one has returned.
    const auto refuseBackThen = [](Action answer) -> Action {
        return [answer] {
            const std::string before = Message();
            Back();
            Settle();
            EXPECT_EQ(Message(), before);
            answer();
        };
    };
    const auto becomeReady = [&ready] {
        ready = true;
        Seconds(0.5F);
    };
    // For each message, the controls that may be touched and the way it is answered. The waiting
    // message has no controls and leaves when its condition comes true.
    const struct {
        const char* message;
        Texts controls;
        Action answer;
    } turns[] = {
        {"notice", {"Exit", "Confirm"}, Back},
        {"question", {"Exit", "Cancel", "Confirm"}, Back},
        {"quit", {"Exit", "Cancel", "Confirm"}, refuseBackThen([] { Tap("Exit"); })},
        {"waiting", {}, refuseBackThen(becomeReady)},
        {"timed 30", {"Confirm"}, refuseBackThen([] { Tap("Confirm"); })},
        {"last", {"Exit", "Cancel", "Confirm"}, [] { Tap("Cancel"); }},
    };
    for (const auto& turn : turns) {
        Settle();
        // Stops the test at the first wrong message, since all later turns would be answered out
        // of step.
        ASSERT_EQ(Message(), turn.message);
        EXPECT_EQ(Controls(), turn.controls) << turn.message;
        EXPECT_EQ(SceneBase::Current()->PopUpNames(), Texts{"MessageBox"});
        turn.answer();
    }
    // Longer than the 30 s of the message already confirmed by touch; its countdown must not
    // confirm it a second time.
    Seconds(31);
    EXPECT_EQ(heard, (Texts{"notice left", "question cancelled", "quit left", "timed confirmed", "last cancelled"}));
    EXPECT_TRUE(MessageBox::Instance()->IsEmpty());
    EXPECT_EQ(SceneBase::Current()->PopUpNames(), Texts{});
}

TEST_F(MessageBoxTest, ACountdownConfirmsItselfAndItsCallbackMayAskAgain) {
    // The callback asks for a new message while the old one is just closing, and that request must
    // not be lost.
    MessageBoxConfirmTimeWait(
        "left:", [] { MessageBoxConfirm("again"); }, 2);
    // Puts the checks in the middle of each second: 2 is read at 0.5 s, 1 at 1.5 s, and the new
    // message from 2.5 s on.
    Seconds(0.5F);
    for (const char* expected : {"left: 2", "left: 1", "again", "again"}) {
        EXPECT_EQ(Message(), expected);
        Seconds(1);
    }
}

TEST_F(MessageBoxTest, NothingOfAClearedMessageAnswersALaterOne) {
    bool ready = false;
    // Three messages that could end by themselves: by a countdown, by a condition, and by having
    // no condition, which lets the box close right away.
    const Action interruptions[] = {
        [&] { MessageBoxConfirmTimeWait("timed", Note("wrong"), 1); },
        [&] { MessageBoxWaiting("waiting", [&ready] { return ready; }); },
        [&] { MessageBoxWaiting("already closing", {}); },
    };
    for (const Action& ask : interruptions) {
        ready = false;
        ask();
        Frames(3);
        MessageBoxClear();
        // Set after the clearing, so a check left over from the waiting message would now succeed
        // and close the later one. The 3 s also outlast the countdown of 1 s.
        ready = true;
        MessageBoxConfirm("later", Note("wrong"));
        Seconds(3);
        EXPECT_EQ(Message(), "later");
        // Empties the box for the next round.
        MessageBoxClear();
    }
    EXPECT_EQ(heard, Texts{});
}

TEST_F(MessageBoxTest, TheQueueEndsWithItsSceneAndARequestDuringTheFadeWaitsForTheNext) {
    MessageBoxConfirm("shown", Note("wrong"), Note("wrong"));
    MessageBoxConfirm("queued");
    FadeInOut::Instance()->FadeOut();
    // Comes after the fade-out has begun, so it is kept for the next scene, while the two before
    // it belong to the old one.
    MessageBoxConfirm("waited");
    Seconds(0.5F);
    ASSERT_EQ(World::Instance().ActiveSceneName(), "Main");
    // The new scene is there, but the kept request has not reached its box yet.
    EXPECT_TRUE(MessageBox::Instance()->IsEmpty());

    Seconds(0.5F);
    EXPECT_EQ(Message(), "waited");
    // The change of scene must not leave a second box behind.
    EXPECT_EQ(World::Instance().FindComponents<MessageBox>().size(), 1U);
    // One press is enough to empty the box, which shows that "queued" did not come along.
    Back();
    Settle();
    EXPECT_TRUE(MessageBox::Instance()->IsEmpty());
    EXPECT_EQ(heard, Texts{});
}

TEST_F(MessageBoxTest, TheWordsAndTheFontFollowTheLanguage) {
    MessageBoxConfirmCancel("first");
    MessageBoxConfirmCancel("second", {}, {}, {}, BtnStringType::Yes_No);
    Settle();
    game.language = LanguageType::Thai;
    game.texts = {
        {"MAIN_NOTICE_TITLE", "title"}, {"CONFIRM", "fine"}, {"CANCEL", "stop"}, {"YES", "aye"}, {"NO", "nay"}};
    // Renews the title, the buttons and the font of the message on display. Its own words stay, as
    // they were passed in as finished text.
    RefreshMessageBoxTitleText(game.language);
    EXPECT_EQ(ScreenQuery::VisibleTexts(), (Texts{"title", "first", "stop", "fine"}));
    EXPECT_EQ(Named("Confirm").Find("Label")->RequireComponent<Text>().GetFont()->family, "Noto Serif Thai");

    // The second message was requested before the change, but its buttons get the new words for
    // yes and no.
    Back();
    Settle();
    EXPECT_EQ(ScreenQuery::VisibleTexts(), (Texts{"title", "second", "nay", "aye"}));
}

TEST_F(MessageBoxTest, ACopyOfTheConfirmButtonAboveAnOverlayAnswersOnce) {
    MessageBoxConfirmCancel("save?", Note("saved"));
    Settle();
    // Reached by position among the children, so this line has to follow any change to the layout
    // of the box.
    const SceneObject& confirm = Named("Canvas_MessageBox(Top 10000)").Child(1).Child(0).Child(5).Child(1);
    // The new canvas sorts at 11000, above the message box, and its image covers the screen. The
    // copy lies exactly over the original.
    SceneObject& copy =
        confirm.Clone(&Build("{template: TopCanvas, components: {Canvas: {sortingOrder: 11000}, Image: {}}}"));
    copy.SetName("Copy");
    copy.SetWorldPosition(confirm.WorldPosition());
    // The overlay blocks the touches meant for the box's own buttons, but their texts can still be
    // seen.
    EXPECT_EQ(Controls(), Texts{"Copy"});
    EXPECT_THAT(ScreenQuery::VisibleTexts(), Contains("CONFIRM"));

    Finger::Tap(copy);
    // The first tap has already answered the message, so the second finds nothing to confirm.
    Finger::Tap(copy);
    EXPECT_EQ(heard, Texts{"saved"});
}

}  // namespace

}  // namespace Vorn
