#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameEnums.h"
#include "data/saves/DateStamp.h"
#include "data/saves/pictures/LazySprite.h"
#include "engine/image/Bitmap.h"

namespace Vorn {

/// How often the player has done each thing that leads up to the review request.
struct ReviewCheckValue {
    static void Describe(Type<ReviewCheckValue>& type);

    void Clear() { *this = {}; }

    int DecorationSaveCount = 0;
    int ScreenShotCount = 0;
    int CharacterSaveCount = 0;
    int MissionCompleteCount = 0;
};

/// The player: her sign-in, test groups, first-run flags, offer counters and profile.
class LocalUserInfoData {
public:
    static constexpr std::string_view DataPath = "/Data/UserInfo.data";
    static void Describe(Type<LocalUserInfoData>& type);

    /// The name and introduction start in the language of the moment.
    LocalUserInfoData();

    const std::string& NickName() const { return _nickName; }
    void SetNickName(std::string nickName) { _nickName = std::move(nickName); }
    const std::string& Introduce() const { return _introduce; }
    void SetIntroduce(std::string introduce) { _introduce = std::move(introduce); }
    ABTestType TestType() const { return _testType; }
    void SetTestType(ABTestType type) { _testType = type; }
    UIABTestType UITestType() const { return _uiTestType; }
    void SetUITestType(UIABTestType type) { _uiTestType = type; }
    bool IsFirst() const { return _isFirst; }
    void SetIsFirst(bool isFirst) { _isFirst = isFirst; }
    bool NeedTurtorial() const { return _needTutorial; }
    void SetNeedTurtorial(bool needed) { _needTutorial = needed; }
    bool MigrationComplete() const { return _migrationComplete; }
    void SetMigrationComplete(bool complete) { _migrationComplete = complete; }

    DateTime ADPackageRewardDateTime() const { return DateStamp::Decode(ADPackageRewardBinaryTime); }
    void SetADPackageRewardDateTime(DateTime time) { ADPackageRewardBinaryTime = DateStamp::Encode(time); }
    DateTime AppRecommendRewardDateTime() const { return DateStamp::Decode(AppRecommendRewardBinaryTime); }
    void SetAppRecommendRewardDateTime(DateTime time) { AppRecommendRewardBinaryTime = DateStamp::Encode(time); }
    DateTime LastLoginTime() const { return DateStamp::Decode(LastLoginBinaryTime); }
    void SetLastLoginTime(DateTime time) { LastLoginBinaryTime = DateStamp::Encode(time); }

    /// An offer may open once its counter is full, on a later day than it last did.
    bool IsADPackageRewardValidState() const;
    bool IsAppRecommendValidState() const;
    /// Until the next midnight, in ticks of 100 ns.
    std::int64_t RemainRewardTime() const;

    /// The player's picture, else the built-in one.
    Asset<Sprite> ProfileSprite() const;
    /// Does not write the file.
    void SetProfileSprite(Asset<Sprite> sprite) { _profileSprite = LazySprite(std::move(sprite)); }
    /// Only writes the file; LoadProfileImage shows it. On failure the old file is untouched.
    [[nodiscard]] static bool SaveProfileImage(const Bitmap& picture);
    void LoadProfileImage();

    /// Forgets the sign-in, the A/B draw and most counters. The profile and the first-run flags stay.
    void Clear();
    void OnLoaded();

    std::string SnId;
    bool IsGuest = false;
    bool IsViewReviewPop = false;
    int AdCount = 0;
    std::int64_t ADPackageRewardBinaryTime = 0;
    int ADPackageRewardCharacterDecorationCount = 0;
    std::int64_t AppRecommendRewardBinaryTime = 0;
    int AppRecommendCheckCount = 0;
    std::vector<int> AppRecommendExceptList;  ///< The apps whose reward she has.
    int RandomEquipCharacterCount = 0;
    int SkinIndex = 0;  ///< 0 until one is chosen.
    std::int64_t LastLoginBinaryTime = 0;
    ReviewCheckValue ReviewCheckValueInfo;
    int ABTestCachingKey = 0;  ///< The draw, from 1 to 99, that gave the test groups; 0 before it.

private:
    ABTestType _testType{};
    UIABTestType _uiTestType{};
    bool _isFirst = false;
    bool _needTutorial = false;
    bool _migrationComplete = false;
    std::string _nickName;
    std::string _introduce;
    LazySprite _profileSprite;
};

}  // namespace Vorn
