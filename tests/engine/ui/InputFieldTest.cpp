/*
 * Types, presses keys and composes text in an input field, and checks its text, its caret and when
 * editing ends. Each test first opens the field with a tap; the helpers then send input and let a
 * frame pass before the results are read. The caret is never read directly: the next letter typed
 * shows where it stood. The end of an edit is heard as an event that carries the final text, so an
 * end that came twice or not at all shows in the collected events.
 */
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/InputField.h"

namespace Vorn {
namespace {

/// A field in a bubble that can be pressed and dragged, being edited.
class InputFieldTest : public UiTest {
protected:
    // The settings are spliced into the field's description. The tap in the middle starts the
    // editing, so what is typed afterwards arrives in the field.
    void Edit(const std::string& settings = {}) {
        Show(R"(
        - {name: Bubble, rect: {size: 500}, components: {PressRecorder: {}, DragRecorder: {}}, children: [
            {name: Field, rect: {size: [400, 100]}, components: {InputField: {label: Label, placeholder: Hint, )" +
             settings + R"(}}, children: [
              {name: Label, rect: {anchor: stretch}, components: {Text: {align: TopLeft}}}, {name: Hint}]}]})");
        field = &The<InputField>("Field");
        field->EditEnded.Connect(&listener, [this](const std::string& text) { Heard::Add(*field, "ended:" + text); });
        Finger::Tap(Middle);
    }

    static void Type(const std::string& text) {
        Input::Instance().TypeText(text);
        Frames();
    }
    // All the keys fall into one frame, and each has to count, in the order given.
    static void Keys(std::initializer_list<EditKey> keys) {
        for (const EditKey key : keys) Input::Instance().PressKey(key);
        Frames();
    }

    Ref<InputField> field;
};

TEST_F(InputFieldTest, ATapEditsAndSelectsTheBubbleButADragOnlyMovesIt) {
    Edit("passClicks: true");
    EXPECT_EQ(Heard::Take(), "Bubble.click");
    EXPECT_TRUE(Input::Instance().TextInputArea().value().Contains(Middle));
    // The second child is the placeholder, hidden during editing and back afterwards because the
    // text is still empty.
    EXPECT_FALSE(field->Object().Child(1).IsActive());
    field->EndEditing();
    EXPECT_TRUE(field->Object().Child(1).IsActive());

    Finger::Drag(Middle, Middle + Vec2(60, 0));
    // The first event comes from the end of the editing above. The drag adds only the bubble's
    // events and does not open the field again.
    EXPECT_EQ(Heard::Take(), "Field.ended: Bubble.begin Bubble.end");
    EXPECT_FALSE(field->IsEditing());
}

TEST_F(InputFieldTest, TheCaretMovesByKeysAndTaps) {
    using enum EditKey;
    Edit("multiLine: true");
    // In an empty field none of these keys has anything to do.
    Keys({Backspace, Delete, Left});
    Type("añb한");
    // The caret goes back over 한 and b; Backspace then takes the ñ before it and Delete the b
    // after it.
    Keys({Left, Left, Backspace, Delete});
    Type("-");
    EXPECT_EQ(field->GetText(), "a-한");
    Keys({End, Enter});
    Type("น้ำ");
    Keys({Home, Up, Right});
    Type("1");
    // Backspace takes only the last vowel sign and leaves the letter with its tone mark.
    Keys({Down, End, Backspace});
    EXPECT_EQ(field->GetText(), "a1-한\nน้");
    // The field reaches from -200 to 200 and up to 50, so this point lies at the very start of the
    // first line.
    Finger::Tap(Middle + Vec2(-198, 40));
    Type(">");
    EXPECT_EQ(field->Label().GetText(), ">a1-한\nน้");
}

TEST_F(InputFieldTest, APasteIsCleanedAndCutToTheLimitWithoutLosingWhatWasThere) {
    Edit("characterLimit: 7");
    Type("가z");
    Keys({EditKey::Left});
    // The line break becomes one space and the broken byte a replacement character. Beside the two
    // letters already there, five fit: a, the space, the replacement, 나 and 다. The rest of the
    // paste is dropped, not the z behind the caret.
    Type("a\r\n\xFF나다라마");
    EXPECT_EQ(field->GetText(), "가a \uFFFD나다z");
    Type("more");
    EXPECT_EQ(field->GetText(), "가a \uFFFD나다z");
}

TEST_F(InputFieldTest, ALetterCarriesAtMostThreeMarksHoweverTheyCome) {
    Edit("multiLine: true");
    const std::string tone = "\u0E48", above = "\u0E34";  // Thai: mai ek and sara i.
    std::string forty;
    for (int i = 0; i < 40; ++i) forty += tone;
    Type("ก" + forty + "ข");
    EXPECT_EQ(field->GetText(), "ก" + tone + tone + tone + "ข");

    // One at a time, or beside marks that are there already, a fourth finds no room.
    Type(above);
    // The joiner does not count as a mark: with two vowel signs and one tone the letter is full,
    // and the second tone is dropped.
    Type(above + "\u200D" + tone + tone);
    const std::string after = "ข" + above + above + "\u200D" + tone;
    EXPECT_EQ(field->GetText(), "ก" + tone + tone + tone + after);
    // Right steps over the letter together with its three marks. The tone typed there finds it
    // full, while x begins a letter of its own with room for three.
    Keys({EditKey::Home, EditKey::Right});
    Type(tone + "x" + above);
    EXPECT_EQ(field->GetText(), "ก" + tone + tone + tone + "x" + above + after);
    Type(above + above + tone);
    EXPECT_EQ(field->GetText(), "ก" + tone + tone + tone + "x" + above + above + above + after);

    // What a real script writes stays whole: a Vietnamese letter's two accents, Thai's vowel and tone, a keycap.
    field->SetText("ệ\u0301\u0323 ที่ 1\uFE0F\u20E3 न्दि");
    EXPECT_EQ(field->GetText(), "ệ\u0301\u0323 ที่ 1\uFE0F\u20E3 न्दि");
}

TEST_F(InputFieldTest, ACompositionIsShownButCountsOnlyOnceConfirmedOrLeft) {
    Edit();
    Input::Instance().Compose("ㅎ");
    // Replaces the composition before it instead of adding to it.
    Input::Instance().Compose("하");
    // Belongs to the composition: the editing goes on, and no end is heard.
    Keys({EditKey::Enter});
    EXPECT_EQ(field->Label().GetText(), "하");
    EXPECT_EQ(field->GetText(), "");
    Type("한");
    Input::Instance().Compose("글");
    // Leaving the field confirms what was being composed, so 글 is part of the final text.
    Finger::Tap(Vec2(5, 5));
    EXPECT_EQ(Heard::Take(), "Field.ended:한글");
}

TEST_F(InputFieldTest, AListenerMayTakeOutWhatWasJustTyped) {
    Edit();
    // Takes a copy of the text to edit. After b## the text becomes abd, and the caret has to stay
    // behind the b, or the c would end up after the d.
    field->ValueChanged.Connect(&listener, [this](std::string text) {
        std::erase(text, '#');
        field->SetText(text);
    });
    Type("ad");
    Keys({EditKey::Left});
    Type("b##");
    Type("c");
    EXPECT_EQ(field->Label().GetText(), "abcd");
}

TEST_F(InputFieldTest, EveryWayOutEndsTheEditingOnceAndFreesTheKeyboard) {
    Input& input = Input::Instance();
    // The actions reach the field through the fixture, so they work on whichever one the current
    // round has opened.
    const Action waysOut[] = {
        [&] { input.PressKey(EditKey::Enter); }, [&] { input.PressBack(); },
        [&] { field->SetInteractable(false); },  [&] { Named("Bubble").SetActive(false); },
        [&] { Named("Bubble").Destroy(); },
    };
    for (const Action& leave : waysOut) {
        Edit();
        Type("Mina");
        leave();
        Frames();
        // The field has used up the press of Back, so nobody else sees it.
        EXPECT_FALSE(input.BackPressed());
        EXPECT_FALSE(input.TextInputArea());
        Type("lost");
        // Destroying everything after the editing has ended must not report a second end.
        Named("Canvas").Destroy();
        EXPECT_EQ(Heard::Take(), "Field.ended:Mina");
    }
}

}  // namespace
}  // namespace Vorn
