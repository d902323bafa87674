/*
 * Supplies the single steps that the start-up sequence calls or awaits in turn. Several of them
 * read or change the one user record, and those that change it save it straight away. The steps
 * that wait look at a state once a frame and have no time limit of their own, so each depends on
 * its answer arriving.
 */
#include "startup/LoginSteps.h"

#include "data/DataManager.h"
#include "data/OptionDataManager.h"
#include "data/authored/ScriptableObjectUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/tables/CSVDataManager.h"
#include "data/tables/lookups/IntersstitialAdUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/sound/SoundManager.h"
#include "platform/services/Analytics.h"
#include "services/ads/ADManager.h"
#include "services/analytics/FirebaseLogEvnet.h"
#include "startup/PushAgreePop.h"

namespace Vorn::LoginSteps {
namespace {

LocalUserInfoData& User() { return OffLineDataManager::Instance().UserInfo(); }
void SaveUser() { OffLineDataManager::Instance().SaveUserInfoData(); }

}  // namespace

Task AskForConsent() {
    const OptionDataManager& options = OptionDataManager::Instance();
    // Without a pop-up there is nothing to open for an answer, so the wait is passed over.
    if (options.IsPushAgreePopState() || !PushAgreePop::Instance()) co_return;
    PushAgreePop::Instance()->OpenePop();
    while (!options.IsPushAgreePopState()) co_await NextFrame();
}

Task FirebaseInit() {
    // Shared with the callback, so the flag still exists if the answer comes after this task has
    // been stopped.
    const auto answered = std::make_shared<bool>(false);
    Analytics::Instance().CheckAvailability([answered](bool available) {
        if (!available) Log::Warning("analytics is not available");
        FirebaseLogEvnet::SetIsUserFirebase(available);
        *answered = true;
    });
    while (!*answered) co_await NextFrame();
    FirebaseLogEvnet::SetUserProperty(User().TestType(), User().UITestType());
    // Sent only after the answer, since an earlier event would be dropped.
    FirebaseLogEvnet::FirebaseEventLog(FirebaseEvent::app_start);
}

void DrawTestGroups() {
    LocalUserInfoData& user = User();
    // 0 means that no number has been drawn yet; later starts keep the saved one, and with it the
    // groups. Both groups follow its parity: 37 gives B and B, 38 gives A and A.
    if (user.ABTestCachingKey == 0) user.ABTestCachingKey = Random::Range(1, 100);
    const bool odd = user.ABTestCachingKey % 2 != 0;
    user.SetTestType(odd ? ABTestType::Type_B : ABTestType::Type_A);
    user.SetUITestType(odd ? UIABTestType::UI_Type_B : UIABTestType::UI_Type_A);
    SaveUser();
}

void DefaultLoadAndSetData() {
    CSVDataManager::Instance().LoadBundleCSVData();
    for (const FXSound sound : {FXSound::Btn_Click, FXSound::Capture}) SoundManager::Instance().LoadFxSound(sound);
    DataManager::Instance().Init();
    ScriptableObjectUtility::LoadScriptableObjectData();

    const IntersstitialAdCSVData* ads = IntersstitialAdUtility::GetInterstitialADInfo(User().TestType());
    // The ad count carries over when the group has no entry or its entry asks for saving.
    // Otherwise it begins at 0 with each start-up.
    if (!ads || ads->IsSave) return;
    User().AdCount = 0;
    SaveUser();
}

// Relies on LoginProcess having called the ad manager's Init earlier.
Task RequestAds() {
    while (!ADManager::Instance().IsInit()) co_await NextFrame();
    ADManager::Instance().RequestAll();
}

void MarkFirstRun() {
    LocalUserInfoData& user = User();
    // Without this test the tutorial would be asked for again at each start.
    if (!user.IsFirst()) return;
    user.SetIsFirst(false);
    user.SetNeedTurtorial(true);
    user.SetMigrationComplete(true);
    SaveUser();
}

}  // namespace Vorn::LoginSteps
