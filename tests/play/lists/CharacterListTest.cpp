/*
 * Plays the character list as its owner would, making, editing, deleting and declining, and
 * compares the stored list, the pictures and the analytics with what she did. Every test begins
 * with the two default characters, and those that need a longer list add to the record directly,
 * without the editor. NewEvents is called just before the part under test, to throw away what came
 * earlier. Answer checks the wording of each question before it presses a button.
 */
#include "data/saves/pictures/PictureFiles.h"
#include "game/room/DecorationObjectListController.h"
#include "play/harness/MainScreenTest.h"

namespace Vorn {
namespace {

class CharacterListTest : public MainScreenTest {
protected:
    static std::vector<int> Indexes() {
        std::vector<int> indexes;
        for (const LocalCharacter& character : Characters()) indexes.push_back(character.CharacterIndex);
        return indexes;
    }

    // Does nothing when the list is long enough already. The second character lends its parts, so
    // at least two must exist.
    static void FillUpTo(int count) {
        LocalCharacterInfoData& record = Saves().CharacterInfo();
        while (std::ssize(Characters()) < count)
            record.AddCharacter(record.GetNextCharacterIndex(), Gender::Female, Characters()[1].PartsList, 0);
    }
};

TEST_F(CharacterListTest, WhatSheMakesChangesAndDeletesIsThereAfterARestart) {
    ReachMain();
    User().IsViewReviewPop = true;
    NewEvents();
    Dress();
    Pick(LongHair);
    Save();

    Tap("DeleteCharacter2");
    Answer("MAIN_CHARACTER_MSG_DELETE", "Cancel");
    Tap("DeleteCharacter2");
    Answer("MAIN_CHARACTER_MSG_DELETE");
    EXPECT_EQ(Reachable("Character2"), 0U);
    // Deleting takes the character's picture away as well as its entry.
    EXPECT_FALSE(std::filesystem::exists(PictureFiles::GetCharacterPath(2)));

    Dress("EditCharacter3");
    EXPECT_THAT(Badges(LongHair), Contains("Worn"));
    OpenTab("Motion");
    Pick(2);
    Save();

    Dress();
    Tap("ChangeGender");
    Save();
    EXPECT_THAT(NewEvents(), ElementsAre("character_first_create", "character_save_female_save", "character_remove_x",
                                         "character_remove_o", "character_modify", "character_costume_female_Motion",
                                         "character_costume_tap_female_Motion", "character_save_female_save",
                                         "character_create", "character_save_male_save"));

    Play("restart");
    ReachMain();
    // The new male character has taken the index 2 that the deletion freed, and stands first as
    // the newest.
    ASSERT_THAT(Indexes(), ElementsAre(2, 3, 1));
    EXPECT_EQ(Characters()[0].Gender, Gender::Male);
    Tap("Character3");
    // Tapping the card puts the character in the room, so the restored hair and motion are read
    // from the placed avatar and not from the saved record.
    const AvatarController& placed = *DecorationObjectListController::Instance()->ObjectItemList().at(0).AvatarObject();
    EXPECT_TRUE(placed.IsEquipParts(LongHair));
    EXPECT_EQ(placed.AnimationIndex(), 2);
}

TEST_F(CharacterListTest, SayingNoToTheSaveQuestionLeavesTheEditorAndStoresNothing) {
    ReachMain();
    Dress();
    NewEvents();
    Tap("SaveCharacter");
    Answer("CHARACTER_MSG_SAVE", "Cancel");
    EXPECT_THAT(NewEvents(), ElementsAre("character_save_female_cancel"));
    EXPECT_EQ(OpenList(), ThumbnailType::Character);
    EXPECT_FALSE(Editor().IsShown());

    // With five stored, the question comes in its ad form, even for a change to an existing
    // character.
    FillUpTo(5);
    Dress("EditCharacter2");
    NewEvents();
    Play("back");
    Answer("CHARACTER_MSG_SAVE_AD", "Cancel");
    EXPECT_THAT(NewEvents(), ElementsAre("character_save_male_adcancel"));
    EXPECT_FALSE(Editor().IsShown());
    // Declining has left the panel closed, so it is brought back before its list is checked.
    Tap("OpenList");
    EXPECT_EQ(OpenList(), ThumbnailType::Character);
    EXPECT_EQ(Characters().size(), 5U);
}

TEST_F(CharacterListTest, TheThirtiethIsTheLast) {
    ReachMain();
    // One short of the limit, so the character made in the editor is the thirtieth.
    FillUpTo(29);
    Dress();
    Play("back");
    Answer("CHARACTER_MSG_SAVE_AD");
    Play("until NewCharacter");
    ASSERT_EQ(Characters().size(), 30U);

    Tap("NewCharacter");
    Answer("EXCEED_CHARACTER_COUNT");
    // The wildcard stands for the save event itself, with which the list begins. The refused tap
    // still records character_create, though no editor opens.
    EXPECT_THAT(EventsFrom("character_save_female_adsave"), ElementsAre(testing::_, "character_create"));
    EXPECT_FALSE(Editor().IsShown());
    ScrollTo("DeleteCharacter29");
    Tap("DeleteCharacter29");
    Answer("MAIN_CHARACTER_MSG_DELETE");
    // With one deleted, there is room again and the editor opens.
    Dress();
    EXPECT_TRUE(Editor().IsShown());
}

TEST_F(CharacterListTest, ADeleteThatCannotBeSavedKeepsTheCharacter) {
    ReachMain();
    // The fault lasts to the end of the test, so nothing can store the deletion later.
    const Files::WriteFault fault(Breaking("CharacterInfo"));
    Tap("DeleteCharacter1");
    Answer("MAIN_CHARACTER_MSG_DELETE");
    // The logged error is expected, and left untaken it would fail the test.
    log.TakeError("CharacterInfo");
    Answer("SAVE_FAILED");
    // Both the entry and its picture are still there, in the same order as before.
    EXPECT_THAT(Indexes(), ElementsAre(2, 1));
    EXPECT_TRUE(std::filesystem::exists(PictureFiles::GetCharacterPath(1)));
}

TEST_F(CharacterListTest, NewCharactersAndEditsCountTowardsTheOffers) {
    ReachMain();
    const auto counters = [] {
        return std::pair(User().AppRecommendCheckCount, User().ADPackageRewardCharacterDecorationCount);
    };
    // Plain taps are used here, as Dress would set the counts back to zero.
    Tap("NewCharacter");
    EXPECT_EQ(counters(), std::pair(1, 1));
    Tap("SaveCharacter");
    Answer("CHARACTER_MSG_SAVE", "Cancel");
    Tap("EditCharacter1");
    // An edit raises only the first count, while a new character raises both.
    EXPECT_EQ(counters(), std::pair(2, 1));
    Tap("SaveCharacter");
    Answer("CHARACTER_MSG_SAVE", "Cancel");

    Tap("NewCharacter");
    // The third opening makes the first offer due, and it comes up over the list.
    EXPECT_THAT(Popups(), ElementsAre("AppRecommendPop", "ThumbnailUI"));
    Play("wait 0.3\nback\nwait 0.5");
    // Closing the first offer brings up the second, so the two come one after the other and never
    // together.
    EXPECT_THAT(Popups(), ElementsAre("ADPackagePop", "ThumbnailUI"));
}

}  // namespace
}  // namespace Vorn
