/*
 * Writes saves full of values that no table knows, such as negative, huge and repeated indexes,
 * and plays through the screens that use them. The files are well-formed and encrypted like real
 * ones, so they are loaded and not thrown away, and the last check confirms that. The game runs
 * once before they are written, and a restart then makes it read them.
 */
#include "data/saves/EncryptionUtility.h"
#include "engine/core/Files.h"
#include "play/mission/MissionTest.h"

namespace Vorn {
namespace {

using StrangeSavesTest = MissionTest;

TEST_F(StrangeSavesTest, NumbersThatNoTableHasAreHarmlessWhereverTheyAreUsed) {
    // Each file mixes values at the edge of their type with repeats: character 7 is listed twice,
    // and so is background -1.
    const std::pair<const char*, const char*> saves[] = {
        {"UserInfo.data", R"({"_testType": 77, "_uiTestType": -1, "ABTestCachingKey": -2147483648, "SkinIndex": 999,
            "LastLoginBinaryTime": -1, "ADPackageRewardBinaryTime": 9223372036854775807, "IsViewReviewPop": true,
            "AppRecommendExceptList": [-5]})"},
        {"CharacterInfo.data", R"({"CharacterList": [
            {"CharacterIndex": 7, "Gender": 9, "PartsList": [-1, 99999, 102], "MotionIndex": 99999},
            {"CharacterIndex": -2147483648}, {"CharacterIndex": 7}]})"},
        {"PurchaseInfo.data", R"({"ADPurchasePackageItemList": [{"Index": 999, "AcquireBinaryTime": -1}],
            "RewardPurchasePartsItemList": [{"Index": -3}], "ADPurchasemotionItemList": [99999]})"},
        {"MissionInfo.data", R"({"UnfinishedRandomStageIndex": 999, "LastMissionEventClearBinaryTime": -1,
            "IScelebrityAlarm": true,
            "CompleteMissionInfoList": [{"MissionIndex": 2147483647, "StageIndex": -9, "LikeValue": 9223372036854775807}]})"},
        {"CustomBG.data", R"({"CustomBGList": [{"Index": -1}, {"Index": 2147483647}, {"Index": -1}]})"},
    };
    ReachMain();
    for (const auto& [name, json] : saves)
        ASSERT_TRUE(Files::Write(options.dataFolder / "Data" / name,
                                 EncryptionUtility::EncryptData(json, EncryptType::File).value()));

    // Each script gets its own start: the first uses the strange character in play, the second
    // edits it and draws a random outfit.
    for (const char* script :
         {"tap Character7\nuntil Doll\ntap BGTab", "tap EditCharacter7\nwait 1\ntap RandomOutfit"}) {
        Play("restart");
        ReachMain();
        Play(fmt::format("wait 1\n{}\nwait 1", script));
    }
    Play("restart");
    ReachPage();
    Play("tap StartStage\nwait 1");
    Post();
    // One finished mission comes from the save, though its index is in no table, and the post just
    // made is the second.
    EXPECT_EQ(Missions().GetPostCount(), 2);
    EXPECT_FALSE(log.TakeWarning("starts fresh"));
}

}  // namespace
}  // namespace Vorn
