/*
 * Keeps the player's record and answers whether an offer is due, how long the day still lasts and
 * which profile picture to show. Both offers share one rule, which needs a full counter and a
 * later calendar day than the saved stamp. The picture lives in a file of its own: saving writes
 * only that file, and loading points the record at it. OnLoaded is meant to run after the record
 * has been read, to bring counters into range and pick up the picture.
 */
#include "data/saves/records/LocalUserInfoData.h"

#include "data/saves/pictures/PictureFiles.h"
#include "data/saves/records/RecordRules.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "framework/resources/ResourceLoad.h"
#include "framework/util/ConstantUtility.h"
#include "framework/util/TimeUtility.h"

namespace Vorn {
namespace {

// Dates are compared, not hours: an offer last opened at 23:50 can be due again ten minutes later.
// A count equal to the threshold is enough.
bool IsOfferDue(DateTime last, int count, int threshold) {
    return count >= threshold && RecordRules::IsLaterDay(TimeUtility::GetCurrentTime(), last);
}

}  // namespace

void ReviewCheckValue::Describe(Type<ReviewCheckValue>& type) {
    using Self = ReviewCheckValue;
    type.Field("DecorationSaveCount", &Self::DecorationSaveCount)
        .Field("ScreenShotCount", &Self::ScreenShotCount)
        .Field("CharacterSaveCount", &Self::CharacterSaveCount)
        .Field("MissionCompleteCount", &Self::MissionCompleteCount);
}

void LocalUserInfoData::Describe(Type<LocalUserInfoData>& type) {
    using Self = LocalUserInfoData;
    // The underscored names belong to private members, which are described along with the public
    // ones.
    type.Field("SnId", &Self::SnId)
        .Field("IsGuest", &Self::IsGuest)
        .Field("IsViewReviewPop", &Self::IsViewReviewPop)
        .Field("AdCount", &Self::AdCount)
        .Field("_testType", &Self::_testType)
        .Field("_uiTestType", &Self::_uiTestType)
        .Field("_isFirst", &Self::_isFirst)
        .Field("_needTutorial", &Self::_needTutorial)
        .Field("_migrationComplete", &Self::_migrationComplete)
        .Field("ADPackageRewardBinaryTime", &Self::ADPackageRewardBinaryTime)
        .Field("ADPackageRewardCharacterDecorationCount", &Self::ADPackageRewardCharacterDecorationCount)
        .Field("AppRecommendRewardBinaryTime", &Self::AppRecommendRewardBinaryTime)
        .Field("AppRecommendCheckCount", &Self::AppRecommendCheckCount)
        .Field("AppRecommendExceptList", &Self::AppRecommendExceptList)
        .Field("RandomEquipCharacterCount", &Self::RandomEquipCharacterCount)
        .Field("_nickName", &Self::_nickName)
        .Field("_introduce", &Self::_introduce)
        .Field("_profileSprite", &Self::_profileSprite)
        .Field("SkinIndex", &Self::SkinIndex)
        .Field("LastLoginBinaryTime", &Self::LastLoginBinaryTime)
        .Field("ReviewCheckValueInfo", &Self::ReviewCheckValueInfo)
        .Field("ABTestCachingKey", &Self::ABTestCachingKey);
}

// The texts are looked up once, during construction, so a later change of language leaves them as
// they are.
LocalUserInfoData::LocalUserInfoData()
    : _nickName(LanguageUtility::GetDescription("MISSION_ACCOUNT_NAME")),
      _introduce(LanguageUtility::GetDescription("MISSION_ACCOUNT_PROFILE")) {}

bool LocalUserInfoData::IsADPackageRewardValidState() const {
    return IsOfferDue(ADPackageRewardDateTime(), ADPackageRewardCharacterDecorationCount,
                      ConstantUtility::AD_PACKAGE_REWARD_CHARACTER_DECORATION_COUNT);
}

bool LocalUserInfoData::IsAppRecommendValidState() const {
    return IsOfferDue(AppRecommendRewardDateTime(), AppRecommendCheckCount, ConstantUtility::APP_RECOMMEND_CHECK_COUNT);
}

std::int64_t LocalUserInfoData::RemainRewardTime() const {
    // At 18:00 this gives six hours, or 216,000,000,000 ticks. At midnight exactly it gives a full
    // day, so the result does not reach 0.
    return TimeSpan::TicksPerDay - TimeUtility::GetCurrentTime().TimeOfDay().Ticks();
}

Asset<Sprite> LocalUserInfoData::ProfileSprite() const {
    const Asset<Sprite>& own = _profileSprite.Get();
    // The built-in picture is only returned, not stored, so a picture set later takes over at
    // once.
    return own ? own : ResourceLoad::Load<Sprite>("DefaultProfile/DefaultProfile");
}

bool LocalUserInfoData::SaveProfileImage(const Bitmap& picture) {
    return PictureFiles::SaveScreenShotLocal(picture, PictureFiles::GetProfilePath());
}

void LocalUserInfoData::LoadProfileImage() {
    const auto file = PictureFiles::GetProfilePath();
    // With the error code, a failed check does not throw and counts as no file. Without a file the
    // current sprite stays.
    if (std::error_code ignored; exists(file, ignored)) _profileSprite = LazySprite::OfFile(file);
}

// Resets field by field, because assigning a fresh object would also replace the name,
// introduction, picture and first-run flags.
void LocalUserInfoData::Clear() {
    SnId.clear();
    IsGuest = false;
    IsViewReviewPop = false;
    ReviewCheckValueInfo.Clear();
    AdCount = 0;
    _testType = ABTestType::None;
    ABTestCachingKey = 0;
    ADPackageRewardBinaryTime = 0;
    AppRecommendRewardBinaryTime = 0;
    AppRecommendCheckCount = 0;
    AppRecommendExceptList.clear();
    RandomEquipCharacterCount = 0;
}

// Relies on the fields having been filled already, since it corrects them in place.
void LocalUserInfoData::OnLoaded() {
    ReviewCheckValue& review = ReviewCheckValueInfo;
    for (int* count :
         {&AdCount, &ADPackageRewardCharacterDecorationCount, &AppRecommendCheckCount, &review.DecorationSaveCount,
          &review.ScreenShotCount, &review.CharacterSaveCount, &review.MissionCompleteCount}) {
        // A count of -5 becomes 0 and 2,000,000,000 becomes 1,000,000,000, which leaves an int
        // ample room for further increments.
        RecordRules::MendCounter(*count);
    }
    // A picture file on disk takes precedence over the sprite the record came with.
    LoadProfileImage();
}

}  // namespace Vorn
