#include "DataTest.h"
#include "data/authored/BGColorListScriptableObject.h"
#include "data/authored/MissionEventOpenTimeScriptableObject.h"
#include "data/authored/ScriptableObjectUtility.h"
#include "data/tables/CSVDataManager.h"
#include "data/tables/catalogue/AvatarAnimationUtility.h"
#include "data/tables/catalogue/DecorationItemUtility.h"
#include "data/tables/catalogue/PartsUtility.h"
#include "data/tables/catalogue/PresetItemUtility.h"
#include "data/tables/lookups/SkinUtility.h"
#include "data/tables/lookups/StageUtility.h"

namespace Vorn {
namespace {

/// Follows every row of the game's own tables to its baked resources.
class ShippedDataTest : public DataTest {
protected:
    ShippedDataTest() {
        std::filesystem::create_directory_symlink(VELVANE_RESOURCES, folder / "resources");
        Start();
    }

    static const CSVTables& Tables() { return CSVDataManager::Tables(); }
};

TEST_F(ShippedDataTest, EveryPartAndMotionCanBeWorn) {
    ASSERT_FALSE(Tables().PARTSINFO.builtIn.empty());
    for (const PartsCSVData& row : Tables().PARTSINFO.builtIn) {
        SCOPED_TRACE(row.ObjectFileName);
        EXPECT_TRUE(PartsUtility::GetPartsThumbnailImage(row.Index));
        const PartsController* part = PartsUtility::GetPartsObject(row.Index);
        ASSERT_TRUE(part);
        EXPECT_EQ(&part->SkinnedMeshRenderer().Object(), &part->Object());
        EXPECT_THAT(part->BoneNameList(), testing::Contains(part->RootBoneName()));
    }
    for (const AvatarAnimationCSVData& row : Tables().AVATAR_ANIMATION_INFO.builtIn) {
        SCOPED_TRACE(row.AnimationFileName);
        EXPECT_TRUE(AvatarAnimationUtility::GetAvatarAnimation(row.Index));
        EXPECT_TRUE(AvatarAnimationUtility::GetAnimationThumbnail(row.Index));
    }
}

TEST_F(ShippedDataTest, EveryDecorationItemCanBePlaced) {
    using namespace DecorationItemUtility;
    for (const DecorationItemCSVData& row : Tables().DECORATIONITEMINFO.builtIn) {
        SCOPED_TRACE(row.ObjectFileName);
        EXPECT_TRUE(GetDecorationItemThumbnail(row.Index));
        EXPECT_TRUE(GetBGSprite(row.Index) || GetUISprite(row.Index) || GetDecorationItemController(row.Index));
    }
}

TEST_F(ShippedDataTest, EveryAuthoredAssetLoadsWithItsPictures) {
    for (const int index : SkinUtility::GetSkinIndexList()) EXPECT_TRUE(SkinUtility::GetSkinResource(index)) << index;
    for (const auto& row : Tables().PRESET_ITEM_INFO.builtIn) {
        EXPECT_TRUE(PresetItemUtility::GetPresetThumbnail(row.Index)) << row.ObjectFileName;
    }
    for (const int index : StageUtility::GetStageIndexList()) {
        const auto stage = StageUtility::GetStagePresetData(index);
        ASSERT_TRUE(stage) << index;
        for (const auto& doll : stage->StageCharacterList) EXPECT_TRUE(doll.CharacterThumbnail.Get()) << index;
    }

    // These three are optional, but throw when they are broken.
    ScriptableObjectUtility::LoadScriptableObjectData();
    Assets::Instance().Load<MissionEventOpenTimeScriptableObject>(
        "ScriptableObject/MissionEventOpenTimeScriptableObject");
    const auto paints =
        Assets::Instance().Load<BGColorListScriptableObject>("ScriptableObject/BGColorListScriptableObject");
    if (paints) paints->DefaultSelectColor();
}

}  // namespace

}  // namespace Vorn
