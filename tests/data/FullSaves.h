#pragma once

#include <map>
#include <string>

namespace Vorn {

/// Every key of every save file, in order, without the white space.
inline const std::map<std::string, std::string> FullSaves = {
    {"UserInfo.data",
     R"({"SnId":"Guest","IsGuest":true,"IsViewReviewPop":true,"AdCount":1,"_testType":2,"_uiTestType":1,)"
     R"("_isFirst":false,"_needTutorial":true,"_migrationComplete":true,)"
     R"("ADPackageRewardBinaryTime":-8584024884854775808,"ADPackageRewardCharacterDecorationCount":2,)"
     R"("AppRecommendRewardBinaryTime":0,"AppRecommendCheckCount":3,"AppRecommendExceptList":[4,5],)"
     R"("RandomEquipCharacterCount":6,"_nickName":"하늘","_introduce":"Hi\n","_profileSprite":"","SkinIndex":7,)"
     R"("LastLoginBinaryTime":8,"ReviewCheckValueInfo":{"DecorationSaveCount":1,"ScreenShotCount":2,)"
     R"("CharacterSaveCount":3,"MissionCompleteCount":4},"ABTestCachingKey":99})"},
    {"CharacterInfo.data", R"({"CharacterList":[{"CharacterIndex":2,"Gender":1,"PartsList":[3,4],"MotionIndex":5}]})"},
    {"DecorationInfo.data",
     R"({"DecorationInfoDataList":[{"Index":1,"BGItemIndex":2,"IsCustomBG":true,"DecorationCharacterList":[)"
     R"({"Gender":2,"PartsList":[3],"Position":{"x":0.1,"y":-2.5,"z":0.0},"Scale":{"x":3.0,"y":3.0,"z":3.0},)"
     R"("Rotation":{"x":0.0,"y":0.6,"z":0.0,"w":0.8},"ZValue":-10.0,"AnimationIndex":4}],"DecorationObjectList":[)"
     R"({"ItemIndex":5,"Position":{"x":1.0,"y":2.0,"z":3.0},"Scale":{"x":1.0,"y":1.0,"z":1.0},)"
     R"("Rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"ZValue":-20.0}],"DecorationUIList":[],)"
     R"("DecorationUISpeechBubbleList":[{"ItemIndex":6,"Position":{"x":4.0,"y":5.0,"z":6.0},)"
     R"("Scale":{"x":-1.0,"y":1.0,"z":0.0},"Rotaion":{"x":0.0,"y":0.0,"z":1.0,"w":0.0},"DescriptionText":"안녕"}],)"
     R"("Thumbnail":""}]})"},
    {"PurchaseInfo.data",
     R"({"ADPurchasePackageItemList":[{"AcquireBinaryTime":1,"Index":2}],"RewardPurchasePartsItemList":[],)"
     R"("RewardPurchaseDecorationItemList":[],"RewardPurchasemotionItemList":[],"ADPurchasePartsItemList":[3],)"
     R"("ADPurchaseDecorationItemList":[4],"ADPurchasemotionItemList":[5],"ADPurchasePresetItemList":[6]})"},
    {"MissionInfo.data",
     R"({"CompleteMissionInfoList":[{"MissionIndex":1,"StageIndex":2,"Thumbnail":"","LikeValue":9223372036854775807,)"
     R"("IsSelectLike":true}],"TodayClearMissionCount":3,"LastMissionEventClearBinaryTime":4,)"
     R"("UnfinishedRandomStageIndex":5,"IScelebrityAlarm":true})"},
    {"CustomBG.data", R"({"CustomBGList":[{"Index":3,"CustomBGSprite":""}]})"},
};

}  // namespace Vorn
