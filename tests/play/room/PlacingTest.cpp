/*
 * Puts dolls, solid things, stickers and bubbles into the room and then touches, drags, sizes,
 * turns, bins and reloads them. Dolls and solid things share one list, read with Thing(i), and
 * flat items have another, read with Flat(i), each with its own row of places and its own limit.
 * An index can change when something is removed or a flat item is dragged, so several tests hold
 * on to the object itself. Pixels count down from the top of the screen, while room positions
 * count up from its middle.
 */
#include "data/GlobalValueUtility.h"
#include "data/tables/catalogue/DecorationItemUtility.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Text.h"
#include "game/avatar/AvatarController.h"
#include "game/room/handles/DecorationObjectDeleteUI.h"
#include "play/harness/MainScreenTest.h"
#include "support/Finger.h"

namespace Vorn {
namespace {

using PlacingTest = MainScreenTest;

TEST_F(PlacingTest, ThingsLandSideBySideAndTheOneTouchedComesToTheFront) {
    ReachRoom();
    Tap("Character1");
    Place("Decoration_2D", Heart);
    Place("Decoration_3D", Kitten);
    const Vec3 first = Thing(0).Position();
    EXPECT_GT(Thing(1).Position().x - first.x, 130) << "the sticker took no place in their row";

    const Int2 spot = PixelOf(*Thing(0).Object());
    TapAt(spot);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_THAT(Texts(), Contains(LanguageUtility::GetDescription("3D_OBJECT_DRAG_MESSAGE")));
    EXPECT_TRUE(PanelShows());
    EXPECT_EQ(Reachable("MirrorThing") + Reachable("Capture"), 0);

    // The touch has restarted the row, so the next doll covers the first, until that one is touched again.
    OpenCategory("Character");
    EXPECT_FALSE(PanelShows());
    Tap("Character2");
    EXPECT_EQ(Thing(2).Position(), first);
    // Two dolls stand on this spot, and the newer one is in front, so she is the one that moves.
    Drag(spot, spot + Int2(-60, 0));
    EXPECT_EQ(Thing(0).Position(), first);
    EXPECT_NEAR(Thing(2).Position().x, first.x - 60, 0.1);
    TapAt(PixelOf(*Thing(0).Object()));
    // This point lies between the dolls, which are 60 pixels apart, so the finger is on both. The
    // one touched last must follow it.
    Drag(spot - Int2(30, 0), spot - Int2(30, 40));
    EXPECT_NEAR(Thing(0).Position().y, first.y + 40, 0.1);

    // Renumbering keeps the order, however often it happens.
    for (int i = 0; i < 250; ++i) Things().Touch(Thing(1).Object());
    // Thing(2) was touched before Thing(0), so it lies further back, and a smaller z is nearer to
    // the front.
    EXPECT_THAT((std::vector{Thing(2).ZValue(), Thing(0).ZValue()}), ElementsAre(0, -10));
    // However many touches there are, the thing must stay in front of the others and within the
    // depth that its parent's position leaves.
    EXPECT_THAT(Thing(1).ZValue(), AllOf(testing::Lt(-10), testing::Gt(-Things().ObjectParent()->LocalPosition().z)));

    Things().ChangeMotion(2);
    EXPECT_EQ(Thing(0).AvatarObject()->AnimationIndex(), 2);
}

TEST_F(PlacingTest, StickersAndBubblesWalkARowOfTheirOwnThatNoTouchStartsAgain) {
    ReachRoom();
    Place("Decoration_2D", Heart);
    TapAt(PixelOf(Flat(0).Object()));
    Place("Decoration_2D", Star);
    Place("SpeechBubble", Bubble);
    // Flat(0) was touched before the star came. That would have restarted the row of the dolls,
    // but here the star still stands a full step further on.
    const float step = Flat(1).Posiiton().x - Flat(0).Posiiton().x;
    EXPECT_GT(step, 130);
    EXPECT_FLOAT_EQ(Flat(2).Posiiton().x - Flat(1).Posiiton().x, step);

    // The flat things took no step of the dolls' row: she stands where a touch starts it again.
    OpenCategory("Character");
    Tap("Character1");
    TapAt(PixelOf(*Thing(0).Object()));
    Place("Decoration_3D", Kitten);
    EXPECT_EQ(Thing(1).Position(), Thing(0).Position());

    Place("Decoration_2D", Heart);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NE(PixelOf(Flat(3).Object()), PixelOf(Flat(i).Object())) << i;
}

TEST_F(PlacingTest, TheBinTakesWhatIsDroppedAndLeavesTheListClosed) {
    ReachRoom();
    Tap("Character1");
    Place("Decoration_3D", Kitten);
    Place("Decoration_2D", Heart);
    // The objects are collected before the first drag, because Thing(1) becomes Thing(0) as soon
    // as the doll is gone.
    const Ref<SceneObject> dropped[] = {Thing(0).Object(), Thing(1).Object(), &Flat(0).Object()};
    for (const Ref<SceneObject>& thing : dropped) {
        SCOPED_TRACE(thing->Path());
        Drag(PixelOf(*thing), Bin);
        EXPECT_FALSE(PanelShows());
        EXPECT_THAT(Popups(), IsEmpty());
        EXPECT_EQ(Reachable("Capture"), 0);
        Tap("OpenList");
        EXPECT_EQ(OpenList(), ThumbnailType::Decoration_2D) << "her last list comes back when she asks for it";
    }
    EXPECT_EQ(PlacedCount(), 0);
}

TEST_F(PlacingTest, FiftyOfEachKindLandWithinReachAndTheBinMakesSpaceForMore) {
    ReachRoom();
    const auto expectInView = [](Vec3 position) {
        EXPECT_LT(std::abs(position.x), 300);
        EXPECT_THAT(position.y, AllOf(testing::Gt(-210), testing::Lt(400)));
    };
    // Adding 49 of each directly leaves the last place of each kind to be filled through the list,
    // as the player does it. The doll becomes Thing(49) and the heart Flat(49).
    for (int i = 0; i < 49; ++i) Things().AddObjectItem(Kitten);
    for (int i = 0; i < 49; ++i) Flats().AddUIItem(Star);
    Tap("Character1");
    Place("Decoration_2D", Heart);
    for (std::size_t i = 0; i < 50; ++i) {
        expectInView(Thing(i).Position());
        expectInView(Flat(i).Posiiton());
    }

    Pick(Heart);
    Answer("EXCEED_OBJECT_COUNT");
    Place("Decoration_3D", Kitten);
    Answer("EXCEED_OBJECT_COUNT");
    OpenCategory("Character");
    Tap("Character1");
    Answer("EXCEED_OBJECT_COUNT");
    EXPECT_EQ(PlacedCount(), 100);

    // The highest index goes first, so that 48 still means the same thing afterwards. That leaves
    // 48 things and 49 flat items, and the newcomers take exactly those indexes.
    Drag(PixelOf(*Thing(49).Object()), Bin);
    Drag(PixelOf(*Thing(48).Object()), Bin);
    Drag(PixelOf(Flat(49).Object()), Bin);
    EXPECT_EQ(Things().ObjectItemCount(), 48);
    Place("Decoration_3D", Car);
    Place("SpeechBubble", Bubble);
    EXPECT_EQ(Thing(48).Index(), Car);
    EXPECT_EQ(Flat(49).ItemIndex(), Bubble);
}

TEST_F(PlacingTest, TheEdgesHoldAThingBackButTheBinStillTakesIt) {
    ReachRoom();
    Tap("Character1");
    const SceneObject& doll = *Thing(0).Object();
    Flats().AddUIItem(Heart, {}, {0, 300, 0}, {-1, 1, 0}, Quat());
    // The braces need pointers of one type, and as_const makes the second one const like the
    // first.
    for (const SceneObject* thing : {&doll, &std::as_const(Flat(0).Object())}) {
        for (const Int2& beyond : {Int2(-400, 700), Int2(1100, 700), Int2(360, -500)}) {
            Drag(PixelOf(*thing), beyond);
            // This takes hold of the thing at its own place again, which works as long as the edge
            // has kept that place on the screen. The heart ends at pixel 560, or 560 - 360 = 200
            // in the room.
            Drag(PixelOf(*thing), {thing == &doll ? 360 : 560, 600});
        }
    }
    EXPECT_NEAR(Flat(0).Posiiton().x, 200, 5);

    // In a mission stage they stay with the square that is posted.
    GlobalValueUtility::SetIsMissionState(true);
    // Pixel 1050 would be 640 - 1050 = -410 in the room, but the heart has to stop above -335.
    Drag(PixelOf(Flat(0).Object()), {600, 1050});
    EXPECT_GT(Flat(0).Posiiton().y, -335);
    GlobalValueUtility::SetIsMissionState(false);

    const SceneObject& bin = DecorationObjectDeleteUI::Instance()->Object();
    // Finger counts from the bottom and pixels from the top, so pixel row 100 becomes 1180.
    const auto up = [](Int2 pixel) { return Vec2(pixel.x, 1280 - pixel.y); };
    const Vec2 head = up(PixelOf(doll) - Int2(0, 100));
    Finger::Down(head);
    Finger::Move(head - Vec2(0, 40));
    const Vec3 held = Thing(0).Position();
    // While the second finger is down, the first one moves on and the doll stays. After it is
    // lifted, dragging goes on with the first.
    Finger::Down({100, 900}, 1);
    Finger::Move(head - Vec2(0, 140));
    Finger::Up({100, 900}, 1);
    EXPECT_EQ(Thing(0).Position(), held) << "two fingers move nothing";
    // The doll stays where it was, yet the bin opens and takes it: what counts is where the finger
    // is, not where the doll stands.
    Finger::Move(up(Bin));
    EXPECT_EQ(Thing(0).Position(), held) << "its feet would leave the screen";
    EXPECT_TRUE(bin.IsActive());
    EXPECT_EQ(Shot().At(Bin.x - 60, Bin.y), (Pixel{0xFF, 0x7F, 0xA8, 0xFF}));
    Finger::Up(up(Bin));
    EXPECT_EQ(Things().ObjectItemCount(), 0);
    EXPECT_FALSE(bin.IsActive());
    EXPECT_FALSE(PanelShows());
}

TEST_F(PlacingTest, ThePanelSizesTurnsMirrorsAndResetsOnlyWhatIsSelected) {
    ReachRoom();
    Tap("Character1");
    Place("Decoration_2D", Heart);
    Place("Decoration_3D", Kitten);
    const auto near = [](float value) { return testing::FloatNear(value, 0.01F); };

    // Going all the way round, selecting again never changes the angle.
    for (const SceneObject* thing : {Thing(0).Object(), &Flat(0).Object()}) {
        // The angle is looked up afresh at each call, since both turning and selecting could
        // change it.
        const auto rotation = [&] { return thing == Thing(0).Object() ? Thing(0).Rotation() : Flat(0).Rotation(); };
        TapAt(PixelOf(*thing));
        EXPECT_THAT(std::abs(rotation().w), near(1));
        // Five steps of 36 degrees reach the slider's end at 180, and the sixth adds nothing. Nine
        // steps back give 180 - 324 = -144, which is the 216 expected below.
        for (int i = 0; i < 6; ++i) Tap("TurnThingLeft");
        for (int i = 0; i < 9; ++i) {
            const Quat before = rotation();
            TapAt(PixelOf(*thing));
            // A quaternion and its negative are the same rotation, hence the absolute value.
            EXPECT_THAT(std::abs(glm::dot(before, rotation())), testing::FloatNear(1, 1e-4F)) << i;
            Tap("TurnThingRight");
        }
    }
    EXPECT_THAT(ToEuler(Thing(0).Rotation()).y, near(216));
    EXPECT_THAT(ToEuler(Flat(0).Rotation()).z, near(216));

    Tap("MirrorThing");
    Tap("Larger");
    // Selecting the heart again must undo neither the mirroring, which is the minus sign on x, nor
    // the step from 1 to 1.1.
    TapAt(PixelOf(Flat(0).Object()));
    EXPECT_THAT((std::vector{Flat(0).Scale().x, Flat(0).Scale().y, Flat(0).Scale().z}),
                ElementsAre(near(-1.1F), near(1.1F), 0));
    Tap("ResetThing");
    EXPECT_EQ(Flat(0).Scale(), Vec3(1));
    EXPECT_THAT(std::abs(Flat(0).Rotation().w), near(1));

    for (const std::size_t i : {0, 1}) {
        EXPECT_EQ(Thing(i).Scale(), Vec3(2));
        TapAt(PixelOf(*Thing(i).Object()));
        // The size slider goes from 1 to 3 and starts at 2. The drag and one more step bring it to
        // the lower end, and after a reset a single step up gives 3.
        Play(fmt::format("drag {} {}", At("SizeSlider"), At("SizeSlider", {-300, 0})));
        Tap("Smaller");
        EXPECT_EQ(Thing(i).Scale(), Vec3(1));
        Tap("ResetThing");
        Tap("Larger");
        EXPECT_EQ(Thing(i).Scale(), Vec3(3));
        EXPECT_THAT(std::abs(Thing(i).Rotation().w), near(1));
    }
}

TEST_F(PlacingTest, AHeldButtonKeepsSteppingToTheEndOfItsSlider) {
    ReachRoom();
    Tap("Character1");
    Tap("Doll");
    // One step is enough to get from 2 to 3, so the rest of the hold shows that the stepping stops
    // at the end.
    Hold("Larger", 1.5F);
    EXPECT_EQ(Thing(0).Scale(), Vec3(3));
    Hold("Smaller", 3);
    EXPECT_EQ(Thing(0).Scale(), Vec3(1));

    Hold("TurnThingLeft", 1.5F);
    EXPECT_NEAR(ToEuler(Thing(0).Rotation()).y, 180, 0.1);
    Hold("TurnThingRight", 0.7F);
    // Back from 180 in steps of 36, the range allows two to four steps: 108, 72 or 36.
    EXPECT_THAT(ToEuler(Thing(0).Rotation()).y, AllOf(testing::Gt(30), testing::Lt(110)));
}

TEST_F(PlacingTest, FlatItemsKeepTheirOrderAndAShellKeepsNothingOfItsLastItem) {
    ReachRoom();
    Place("SpeechBubble", HeartBubble);
    // A size of zero would leave nothing to see or to take hold of, so the star comes in at size
    // 1.
    Flats().AddUIItem(Star, {}, {200, 0, 0}, Vec3(0), Quat());
    Flats().AddUIItem(Star, {}, {-200, 0, 0}, Vec3(1), Quat());
    EXPECT_EQ(Flat(1).Scale(), Vec3(1));
    // The reference stays with the object while it goes through the bin and is used again for
    // another item.
    DecorationUIItemController& shell = Flat(0);

    Play("tap BubbleText\ntype Hi 😀there, this goes on and on and on");
    // The face is dropped and the rest is cut short. The whole sentence has 36 characters without
    // the face, so this bubble's limit is lower than the 40 of the plain one below.
    EXPECT_EQ(shell.SpeechBubbleText(), "Hi there, this goes on ");
    EXPECT_EQ(&Flat(0), &shell) << "a click leaves the order";
    Tap("MirrorThing");
    // The bubble is mirrored, but its text must still read from left to right.
    EXPECT_GT(shell.InputTextRectTransform().WorldScale().x, 0);
    Drag(PixelOf(shell.Object()), Bin);
    EXPECT_FALSE(PanelShows());

    Place("SpeechBubble", Bubble);
    // The stars have moved down to 0 and 1, and the object from the bin comes back at the end. The
    // checks that follow mean nothing for any other object, hence the assertion.
    ASSERT_EQ(&Flat(2), &shell);
    EXPECT_EQ(shell.SpeechBubbleText(), "");
    EXPECT_EQ(shell.Scale(), Vec3(1));
    EXPECT_GT(shell.InputTextRectTransform().WorldScale().x, 0);
    EXPECT_EQ(shell.SpeechBubbleInputField().CharacterLimit(), 40);
    EXPECT_EQ(shell.SpeechBubbleRealText().GetColor(), Color::Parse("#4A3548"));

    // The count of items was the index of a star when this bubble came.
    const Ref<DecorationUIItemController> star = &Flat(1);
    // Dragging brings the star to the front and so to the end of the list. The bubble's index
    // changes with that, and the bin must still take the bubble and not a star.
    DragBy(star->Object(), {0, 30});
    EXPECT_EQ(&Flat(2), star.Get());
    EXPECT_EQ(star->Object().SiblingIndex(), 2);
    Drag(PixelOf(shell.Object()), Bin);
    EXPECT_THAT((std::vector{Flat(0).ItemIndex(), Flat(1).ItemIndex()}), ElementsAre(Star, Star));

    TapAt(PixelOf(star->Object()));
    Flats().DeleteItemAll();
    EXPECT_FALSE(PanelShows());
}

TEST_F(PlacingTest, ABubbleShowsWhatWasTypedInItsOwnColours) {
    ReachRoom();
    Place("SpeechBubble", Bubble);
    Play("tap BubbleText\ntype ✨\nback\nwait 0.5");
    ASSERT_EQ(Flat(0).SpeechBubbleText(), "✨");
    const Int2 at = ScreenView::PixelOf(ScreenView::Find("BubbleText").at(0).at);
    const Bitmap screen = Shot();
    int gold = 0;
    for (int y = at.y - 60; y < at.y + 60; ++y) {
        for (int x = at.x - 100; x < at.x + 100; ++x) {
            const Pixel pixel = screen.At(x, y);
            // Each pixel with strong red, fair green and little blue counts as one. The square
            // around the text holds 24,000 pixels.
            gold += pixel.r > 220 && pixel.g > 150 && pixel.b < 110;
        }
    }
    EXPECT_GT(gold, 100) << "the sparkles are drawn in their gold, not as a box";
}

TEST_F(PlacingTest, TheLongestTextFitsEveryBubble) {
    ReachRoom();
    // The loop ends at the first id without an item, so it relies on the bubbles being numbered
    // without a gap.
    for (int bubble = 5001; DecorationItemUtility::GetDecorationItemInfo(bubble); ++bubble) {
        // The letters are a wide one, a dense one, one from a script with tall letters and one
        // whose space allows a line break after each.
        for (const std::string_view letter : {"W", "뷁", "ญ", "Ж "}) {
            std::string text;
            // Sixty is more than the 40 characters that the plain bubble takes, so its text is as
            // long as it can get.
            for (int i = 0; i < 60; ++i) text += letter;
            Flats().AddUIItem(bubble, text, Vec3(0), Vec3(1), Quat());
            EXPECT_FALSE(Flat(0).SpeechBubbleRealText().Overflows()) << bubble << letter;
            EXPECT_GE(Flat(0).SpeechBubbleRealText().FittedFontSize(Flat(0).SpeechBubbleText()), 15)
                << bubble << letter;
            // The room is emptied each time, so that the next bubble is Flat(0) again.
            Flats().DeleteItemAll();
        }
    }
}

TEST_F(PlacingTest, MarksTypedIntoABubbleBuildNoTowerOnALetter) {
    ReachRoom();
    Place("SpeechBubble", HeartBubble);
    std::string tones;
    for (int i = 0; i < 40; ++i) tones += "\u0E48";
    Play("tap BubbleText\ntype ก" + tones + "ข");
    // U+0E48 is a mark that sits on the letter before it. Of the forty typed, three stay, and the
    // letter typed after them is still accepted.
    EXPECT_EQ(Flat(0).SpeechBubbleText(), "ก\u0E48\u0E48\u0E48ข");
    EXPECT_FALSE(Flat(0).SpeechBubbleRealText().Overflows());

    // Nor does a room whose save says otherwise.
    Flats().AddUIItem(Bubble, "ญ" + tones, Vec3(0), Vec3(1), Quat());
    EXPECT_EQ(Flat(1).SpeechBubbleText(), "ญ\u0E48\u0E48\u0E48");
}

TEST_F(PlacingTest, TheSceneGivesEverythingBackToThePoolsWhenItIsLoadedAgain) {
    ReachRoom();
    Tap("Character1");
    Place("Decoration_3D", Kitten);
    Place("SpeechBubble", Bubble);
    Play("tap BubbleText\ntype Hello");
    const Ref<SceneObject> placed[] = {Thing(0).Object(), Thing(1).Object(), &Flat(0).Object()};
    Things().AddAvatar(Gender::Male, true, {}, 0);  // It is still waiting for its next frame.

    World::Instance().LoadSceneNow("Main");
    for (const auto& object : placed) {
        // The objects must outlive the scene and hang under the pool's idle node, not be destroyed
        // along with the room.
        ASSERT_TRUE(object);
        EXPECT_EQ(object->Parent()->Name(), "Idle");
    }
    Play("until Character1");
    EXPECT_EQ(Reachable("Doll") + Reachable("PlacedObject") + Reachable("PlacedPicture"), 0);

    Tap("Character1");
    Place("SpeechBubble", Bubble);
    Place("Decoration_3D", Car);
    // The bubble that held "Hello" went back to the pool, and one taken from there must come
    // without its old text.
    EXPECT_EQ(Flat(0).SpeechBubbleText(), "");
    // The three objects are looked up before the first drag, so the shifting indexes do not
    // matter.
    for (SceneObject* thing : {Thing(1).Object(), Thing(0).Object(), &Flat(0).Object()}) Drag(PixelOf(*thing), Bin);
    EXPECT_EQ(PlacedCount(), 0);
}

}  // namespace
}  // namespace Vorn
