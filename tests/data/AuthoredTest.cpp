/*
 * Checks authored assets: the generator of random outfits, the saving of a stage in its different
 * forms, and shader values set on a renderer. The outfit tests write tables and a resource file,
 * start a run and load the asset through Generator. Chances of 0 or 1, with few fitting parts,
 * make the random results exact. The stage test passes the same contents to a room, a preset and a
 * stage and compares how they sort the items.
 */
#include "DataTest.h"
#include "data/authored/MaterialUtility.h"
#include "data/authored/PresetScriptableObject.h"
#include "data/authored/ScriptableObjectUtility.h"
#include "data/authored/StagePresetScriptableObject.h"
#include "engine/render/sprite/SpriteRenderer.h"

namespace Vorn {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class AuthoredTest : public DataTest {
protected:
    // Part 1 fills two slots and counts as a set, part 4 must be bought by watching ads, and Hair
    // is listed twice to show that a slot is filled once. Bag has a rate of 0, so part 5 never
    // appears. The files must be written before Start, whose run reads them.
    Asset<RandomPartsScriptableObject> Generator(float typeSelectRate, float setPartsRate) {
        WriteTable("Parts", "Index,IsView,PurchaseType,Gender,Parts",
                   {"1,1,Free,Female,'Jacket,Pants'", "2,1,Free,Female,Jacket", "3,1,Free,Female,Hair",
                    "4,1,AD,Female,Shoes", "5,1,Free,Female,Bag"});
        WriteTable("AvatarAnimation", "Index,IsView,PurchaseType,Gender", {"9,1,Free,Female"});
        WriteResource("ScriptableObject/RandomPartsScriptableObject.yaml",
                      fmt::format("_typeSelectRate: {}\n_setPartsRate: {}\n", typeSelectRate, setPartsRate) + R"(
_randomEquipPartsList:
  - {_partsType: Jacket, _randomRate: 1}
  - {_partsType: Hair, _randomRate: 1}
  - {_partsType: Hair, _randomRate: 1}
  - {_partsType: Shoes, _randomRate: 1}
  - {_partsType: Bag, _randomRate: 0}
_malePartsList: [{_partsIndexList: [70, 71], _motionIndex: 7}])");
        Start();
        ScriptableObjectUtility::LoadScriptableObjectData();
        return ScriptableObjectUtility::RandomPartsScriptableObject();
    }
};

TEST_F(AuthoredTest, ANewOutfitCoversEachSlotOnceWithWhatSheMayWear) {
    // With the set rate at 1, Jacket is filled by part 1 rather than part 2, and Hair adds part 3.
    // Shoes stay empty as part 4 is not yet bought.
    EXPECT_THAT(Generator(1, 1)->GetRandomPartsInfo(Gender::Female)->PartsList(), ElementsAre(1, 3));

    const auto withoutSets = Generator(1, 0);
    // The purchase makes part 4 wearable. With the set rate at 0, part 2 takes the jacket slot
    // instead of part 1.
    Saves().PurchaseInfo().AddADPurchasePartsItem(4);
    const RandomPartsInfo girl = withoutSets->GetRandomPartsInfo(Gender::Female).value();
    EXPECT_THAT(girl.PartsList(), ElementsAre(2, 3, 4));
    EXPECT_EQ(girl.MotionIndex(), 9);

    // The tables hold nothing for a male, so the outfit is empty and its motion 0, while asking
    // for a motion directly gives -1.
    const RandomPartsInfo boy = withoutSets->GetRandomPartsInfo(Gender::Male).value();
    EXPECT_THAT(boy.PartsList(), IsEmpty());
    EXPECT_EQ(boy.MotionIndex(), 0);
    EXPECT_EQ(withoutSets->GetRandomPurchaseAndFreeMotionIndex(Gender::Male), -1);
}

// A type rate of 0 picks the authored lists instead of composing an outfit. A gender without a
// list gives no value, not an empty outfit.
TEST_F(AuthoredTest, AnAuthoredOutfitComesFromTheListOfItsGender) {
    const auto generator = Generator(0, 1);
    EXPECT_THAT(generator->GetRandomPartsInfo(Gender::Male)->PartsList(), ElementsAre(70, 71));
    EXPECT_FALSE(generator->GetRandomPartsInfo(Gender::Female));
    EXPECT_FALSE(generator->GetRandomPartsInfo(Gender::None));
}

TEST_F(AuthoredTest, AStageBecomesARoomAPresetOrAMissionWithoutItsUnknownFlatItems) {
    WriteTable("DecorationItem", "Index,DecorationItemType", {"3,Pet", "4,UI", "5,Speech_Bubble"});
    Start();
    // One character wears part 8 and item 3 is an object. Of the flat items 5, 99, 3 and 4, two
    // are dropped: 99 is not in the table and 3 is a pet, which is not flat.
    const RoomContents contents{
        {{.Gender = Gender::Male, .PartsList = {8}}}, {{3}}, {{{5}, "Hi"}, {{99}}, {{3}}, {{4}}}};

    LocalDecorationInfoData rooms;
    rooms.AddDecorationData(2, 10, false, {});
    // The room added last comes first in the list, so front() is the one with background 11.
    rooms.AddDecorationData(rooms.GetNextDecorationIndex(), 11, true, contents);
    PresetScriptableObject preset;
    preset.SetData(11, contents);
    for (const DecorationInfoData& room : {rooms.DecorationInfoDataList.front(), preset.PresetData}) {
        EXPECT_EQ(room.BGItemIndex, 11);
        EXPECT_EQ(room.DecorationCharacterList.size(), 1U);
        EXPECT_EQ(room.DecorationObjectList.size(), 1U);
        EXPECT_THAT(room.DecorationUIList, IsEmpty());
        // Rooms and presets keep both flat kinds in this one list, in their given order, and leave
        // DecorationUIList empty.
        EXPECT_THAT(room.DecorationUISpeechBubbleList,
                    ElementsAre(Field(&DecorationUI::ItemIndex, 5), Field(&DecorationUI::ItemIndex, 4)));
    }

    StagePresetScriptableObject stage;
    stage.SetData(11, contents);
    const std::pair<ThumbnailType, int> recommended[] = {{ThumbnailType::BG, 11},
                                                         {ThumbnailType::Decoration_3D, 3},
                                                         {ThumbnailType::Decoration_2D, 4},
                                                         {ThumbnailType::SpeechBubble, 5}};
    // A stage instead files flat items by kind: 4 as a 2D decoration and 5 as a speech bubble. An
    // item is recommended in its own category and not under Parts.
    for (const auto& [category, item] : recommended) {
        EXPECT_THAT(stage.GetDecorationItemIndexList(category), ElementsAre(item));
        EXPECT_TRUE(stage.IsRecommandItem(category, item));
        EXPECT_FALSE(stage.IsRecommandItem(ThumbnailType::Parts, item));
    }
    EXPECT_THAT(stage.GetCharacterData(0)->PartsList, ElementsAre(8));
    // With one character, 0 is the sole valid index; others give null.
    for (const int outside : {-1, 1}) EXPECT_EQ(stage.GetCharacterData(outside), nullptr);
}

// Two separate blocks set one value each, and the colour must survive the second call. The call
// without a block changes nothing, so _Glow stays 2.
TEST_F(AuthoredTest, AShaderValueJoinsThoseTheRendererHas) {
    auto& renderer = SceneObject::Create("Star").AddComponent<SpriteRenderer>();
    MaterialPropertyBlock first, second;
    MaterialUtility::SetMaterialValue(&first, &renderer, "_Color", Color::Black());
    MaterialUtility::SetMaterialValue(&second, &renderer, "_Glow", 2);
    MaterialUtility::SetMaterialValue(nullptr, &renderer, "_Glow", 3);
    EXPECT_EQ(renderer.Tint(), Color::Black());
    EXPECT_EQ(renderer.PropertyBlock().FindFloat("_Glow"), 2);
}

}  // namespace

}  // namespace Vorn
