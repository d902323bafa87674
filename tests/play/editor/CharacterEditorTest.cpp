/*
 * Plays the character editor by its buttons and checks the doll, the slider and what reaches the
 * disk. Steps go in as play scripts, with a few direct calls where a certain motion is wanted; the
 * results are read from the doll on the stage and from the saved characters. A restart before the
 * last checks makes the game read its files again, so they test the save and not just the memory.
 */
#include "data/saves/pictures/PictureFiles.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "engine/ui/controls/Slider.h"
#include "play/harness/MainScreenTest.h"

namespace Vorn {
namespace {

class CharacterEditorTest : public MainScreenTest {
protected:
    void SetUp() override { ReachMain(); }

    // Degrees about the upright axis, where one step to the right reads as 324 and not as -36.
    static float Turn() { return ToEuler(Doll().CurrentRotate()).y; }
    static float SliderValue() { return Editor().Object().GetComponentsInChildren<Slider>().at(0)->GetValue(); }
};

TEST_F(CharacterEditorTest, ANewBoyIsSavedOnceHoweverOftenTheButtonsAreTapped) {
    Play(R"(tap @OnClickCharacterPlusBtn
            wait 0.2
            tap @OnClickChangeGenderBtn
            wait 0.2
            tap @OnClickItem 2)");
    Editor().ChangeMotion(102);
    const std::vector<int> outfit = Doll().CurrentPartsIndexList();
    // The place is looked up once, while the button is there, because it is tapped again after the
    // first confirmation.
    const std::string save = At("@OnClickCharacterSaveBtn");
    Play("tap " + save + "\ntap " + save + "\nwait 0.3");
    const std::string confirm = At("@ClickConfirmBtn");
    // The second confirmation, another tap on save and the back key all come while the first save
    // is under way, and none may start a second one.
    Play("tap " + confirm + "\ntap " + confirm + "\ntap " + save + "\nback\nwait 1");

    EXPECT_THAT(Popups(), ElementsAre("ThumbnailUI"));
    EXPECT_FALSE(Editor().IsShown());
    // The list runs from the first-creation event to the end, so a second save would show as a
    // third entry.
    EXPECT_THAT(EventsFrom("character_first_create"),
                ElementsAre("character_first_create", "character_save_male_save"));
    Play("restart");
    ASSERT_EQ(Characters().size(), 3U);
    const LocalCharacter& boy = Characters().front();
    // The default characters have 1 and 2, so the new one gets 3, and it stands at the front of
    // the list.
    EXPECT_EQ(boy.CharacterIndex, 3);
    EXPECT_EQ(boy.Gender, Gender::Male);
    EXPECT_EQ(boy.PartsList, outfit);
    EXPECT_EQ(boy.MotionIndex, 102);
    EXPECT_TRUE(boy.Thumbnail.Get());
    EXPECT_EQ(User().ReviewCheckValueInfo.CharacterSaveCount, 1);
}

TEST_F(CharacterEditorTest, AFailedSaveKeepsTheOutfitInTheEditorAndTheOldCharacterInItsSlot) {
    const std::vector<int> oldOutfit = Characters().front().PartsList;
    const auto oldPicture = Files::Read(PictureFiles::GetCharacterPath(2));
    Play(R"(tap @OnClickChangeCharacterBtn
            wait 0.2
            tap @OnClickItem 2
            tap @OnClickRightBtn)");
    const std::vector<int> outfit = Doll().CurrentPartsIndexList();
    const Vec3 scale = Doll().CurrentScale();
    ASSERT_NE(outfit, oldOutfit);

    const std::string sorry = LanguageUtility::GetDescription("SAVE_FAILED");
    // A save writes the picture and the character list. Whichever of the two fails, both must stay
    // as they were.
    for (const char* file : {"Character_2", "CharacterInfo"}) {
        SCOPED_TRACE(file);
        // Lasts for one pass, so the save after the loop can succeed.
        const Files::WriteFault fault(Breaking(file));
        Save();
        log.TakeError(file);
        EXPECT_THAT(Texts(), Contains(sorry));
        // Closes the apology, so that the editor can be used again in the next pass.
        Play("tap @ClickConfirmBtn\nwait 0.3");

        EXPECT_EQ(Doll().CurrentPartsIndexList(), outfit);
        EXPECT_NEAR(Turn(), 324, 0.1);
        EXPECT_EQ(Doll().CurrentScale(), scale);
        EXPECT_EQ(Characters().front().PartsList, oldOutfit);
        // Compared inside EXPECT_TRUE, so a failure does not print two whole pictures.
        EXPECT_TRUE(Files::Read(PictureFiles::GetCharacterPath(2)) == oldPicture);
        EXPECT_EQ(User().ReviewCheckValueInfo.CharacterSaveCount, 0);
    }

    // The outfit is not chosen again: the editor still has it after two failures, and it can be
    // saved as it is.
    Save();
    EXPECT_FALSE(Files::Read(PictureFiles::GetCharacterPath(2)) == oldPicture);
    Play("restart");
    ASSERT_EQ(Characters().size(), 2U);
    EXPECT_EQ(Characters().front().PartsList, outfit);
}

TEST_F(CharacterEditorTest, TheSliderTurnsTheDollAndFollowsItBackToTheFront) {
    Play("tap @OnClickCharacterPlusBtn\nwait 0.2");
    EXPECT_FLOAT_EQ(SliderValue(), 0.5F);
    Play("tap @OnClickLeftBtn");
    EXPECT_NEAR(Turn(), 36, 0.1);
    // The drag ends beyond the slider's right end, and the tap after it must not push the value
    // past 1.
    Play("drag " + At("Slider") + " " + At("@OnClickRightBtn") + "\ntap @OnClickRightBtn");
    EXPECT_FLOAT_EQ(SliderValue(), 1);
    EXPECT_NEAR(Turn(), 180, 0.1);

    // Random dressing also turns the doll to the front, which is the slider's middle.
    Play("tap @OnClickRandomEquipCharacterBtn");
    EXPECT_FLOAT_EQ(SliderValue(), 0.5F);
    EXPECT_EQ(Doll().CurrentRotate(), Quat());

    Hold("@OnClickLeftBtn", 1.5F);
    EXPECT_FLOAT_EQ(SliderValue(), 0);
    // The way from 0 to 1 is twice that from the middle to 0, hence 3 seconds after 1.5.
    Hold("@OnClickRightBtn", 3);
    EXPECT_FLOAT_EQ(SliderValue(), 1);
}

TEST_F(CharacterEditorTest, SwitchingGenderTwiceStartsAgainFromTheDefaults) {
    Play(R"(tap @OnClickCharacterPlusBtn
            wait 0.2
            tap @OnClickRandomEquipCharacterBtn
            tap @OnClickChangeGenderBtn
            tap @OnClickChangeGenderBtn
            wait 0.2)");
    // The numbers ending in 1 are the girl's defaults, those ending in 2 the boy's. The random
    // outfit must not come back with her.
    EXPECT_THAT(Doll().CurrentPartsIndexList(), ElementsAre(101, 201, 301, 401, 501, 601, 701, 801));
    EXPECT_EQ(Doll().AnimationIndex(), 0);
    // The dolls that were swapped out must have left the stage.
    EXPECT_EQ(Editor().Object().GetComponentsInChildren<AvatarController>().size(), 1U);
}

}  // namespace
}  // namespace Vorn
