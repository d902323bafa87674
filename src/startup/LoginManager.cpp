/*
 * Runs the start-up as one task that can be stopped and begun again. LoginProcess goes through its
 * steps in a fixed order, and flags record which of the long ones are finished, so a restart
 * passes over preference data, bundles and sign-in that are done. StartLogin clears those flags
 * first, while Restart keeps them. Listeners follow the run through the signals, and one pair of
 * counters carries the progress across both bundles and login steps.
 */
#include "startup/LoginManager.h"

#include "content/AssetBundleManager.h"
#include "content/AssetBundleUtility.h"
#include "content/preference/PreferenceDataUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "framework/resources/ResourceLoad.h"
#include "framework/root/GameManager.h"
#include "framework/root/NetworkReachabilityState.h"
#include "framework/ui/message/MessageBoxUtility.h"
#include "framework/util/CommonUtility.h"
#include "framework/util/ConstantUtility.h"
#include "framework/util/WaitSecond.h"
#include "services/ads/ADManager.h"
#include "services/analytics/AppTrackingTrnsparencyManager.h"
#include "services/analytics/FirebaseLogEvnet.h"
#include "services/games/LoginUtility.h"
#include "services/games/SocialToolUtility.h"
#include "services/network/NetworkUtility.h"
#include "startup/LoginSteps.h"

namespace Vorn {
namespace {

void Quit() { World::Instance().Quit(); }

void GoToStore() {
    Device::Instance().OpenAddress(ConstantUtility::Market_URL());
    Quit();
}

}  // namespace

void LoginManager::StartLogin(float delayTime) {
    Init();
    Restart(delayTime);
}

Task LoginManager::StartLogin_Cor() {
    // A run that is going on is joined, not replaced. If StopLogin ends that run, the wait below
    // lasts until a later one succeeds.
    if (!_isLoginProcessSuccess && !_loginProcessIng) StartLogin(0);
    while (!_isLoginProcessSuccess) co_await NextFrame();
}

void LoginManager::StopLogin() {
    // A stopped task never reaches the line at its end that lowers this flag, so it is lowered
    // here.
    _loginProcessIng = false;
    _loginProcess.Stop();
}

void LoginManager::Init() {
    _isLoginProcessSuccess = _checkConflict = _loginProcessIng = _loginProcessDone = false;
    _preferenceDataLoadProcessDone = _bundleProcessDone = _validGameStart = false;
}

void LoginManager::Restart(float delayTime) {
    // The old process goes first, so that two never work on the same flags.
    StopLogin();
    _loginProcess = CommonUtility::StartCoroutine(LoginProcess(delayTime));
}

void LoginManager::CheckErrorCount() {
    // The count is read before it grows: the first call waits 10 + 1 x 0 = 10 seconds, the third
    // 12. Init leaves the count alone, so the delay keeps growing through the run.
    Restart(_loginRestartDelayTime + _loginRestartAddTime * static_cast<float>(_errorCount++));
}

Task LoginManager::LoginProcess(float delayTime) {
    // Asked once, before the delay, and used for both the downloads and the ads. A connection that
    // appears later counts only in the next run.
    const bool online = GameManager::NetworkState().IsOnLine();
    _loginProcessIng = true;
    co_await NextFrame();
    if (delayTime > 0) co_await WaitSecond::Get(delayTime);

    co_await LoginSteps::AskForConsent();
    ADManager::Instance().Init();
    OnDownloadStart();
    co_await LoginSteps::FirebaseInit();

    if (online) co_await DownloadContent();

    // ResourceDownload sets the total to bundles plus login steps. A 0 means that no download has
    // reported yet, so the login steps alone make up the total, which LoginProgress needs from
    // here on.
    if (_loginProcessMaxCount == 0) _loginProcessMaxCount = ConstantUtility::LOGIN_PROCESS;
    LoginProgress();
    co_await Login();
    // Otherwise the next character saved in this run would earn the first step again, not the one that is due.
    SocialToolUtility::Init();

    LoginProgress();
    // The groups are drawn before the data is loaded, because DefaultLoadAndSetData looks up the
    // ad entry by the test group.
    LoginSteps::DrawTestGroups();
    LoginSteps::DefaultLoadAndSetData();
    LoginProgress();
    if (online) {
        co_await NextFrame();
        co_await LoginSteps::RequestAds();
    }
    LoginProgress();
    co_await NextFrame();

    LoginProgress();
    AssetBundleManager::Instance().HashCachingDataDelete();
    LoginSteps::MarkFirstRun();
    OnDownloadCompleted();
    _isLoginProcessSuccess = true;
    // While the listeners run, the sequence still counts as going on; that flag falls only
    // afterwards.
    LoginDoneCallback();
    _loginProcessIng = false;
}

Task LoginManager::DownloadContent() {
    AssetBundleManager& content = AssetBundleManager::Instance();
    const AssetBundleManager::TextCallback onError = ErrorMsgProcess;
    if (!_preferenceDataLoadProcessDone) {
        co_await content.PreferenceDataLoad(onError, ConstantUtility::LOGIN_TIMEOUT);
        // Comes before the manifest and the bundles, because it may switch the bundle server or
        // stop the whole sequence.
        co_await CheckPreferenceData();
    }
    if (_bundleProcessDone) co_return;
    // However long these take on a slow link, each request fails only when its server falls below the lowest rate.
    co_await content.ManifestFileInfoDownLoad(onError);
    co_await DefaultResourceDownload();
}

Task LoginManager::CheckPreferenceData() {
    co_await NextFrame();
    // An outdated app leaves before the done flag is set, so a later Restart would load and check
    // the preference data again.
    if (PreferenceDataUtility::IsUnderVersion()) {
        MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("TITEL_MSG_NEW_VERSION"), GoToStore, Quit);
        StopLogin();
        co_return;
    }
    if (PreferenceDataUtility::IsTestEnverment()) {
        NetworkUtility::SetServerType(GameServerType::DQ);
        AssetBundleUtility::SetBundleServer(BundleServerType::DQ);
    }
    _preferenceDataLoadProcessDone = true;
}

Task LoginManager::DefaultResourceDownload() {
    const BundleManifest* manifest = AssetBundleManager::Instance().AssetBundleManifest();
    // Without a manifest the list is empty and nothing is fetched. The same holds when the space
    // check fails. In both cases the step is still marked as done, and the sequence goes on.
    std::vector<std::string> missing = manifest ? manifest->GetAllAssetBundles() : std::vector<std::string>();
    std::erase_if(missing, ResourceLoad::IsCached);
    if (!missing.empty() && ResourceLoad::CheckAvailableSpace(missing)) {
        DownloadMessageProcess();
        // Set before the wait, so that ValidGameStart is already true while the bundles arrive.
        _validGameStart = true;
        co_await ResourceDownload(missing);
    }
    _bundleProcessDone = true;
}

Task LoginManager::ResourceDownload(std::vector<std::string> bundleNames) {
    const AssetBundleManager::TextCallback onError = ErrorMsgProcess;
    const AssetBundleManager::DownloadCallback onProgress = [this](int current, int count, float rate, auto& name) {
        // One count covers bundles and login steps. With 5 bundles the total is 5 + LOGIN_PROCESS,
        // and once current has reached 5, the next LoginProgress carries on with 6.
        _loginProcessMaxCount = count + ConstantUtility::LOGIN_PROCESS;
        _currentProcessCount = current;
        OnProgress(current, _loginProcessMaxCount, rate, name);
    };
    FirebaseLogEvnet::FirebaseEventLog(FirebaseEvent::title_bundle_download_start);
    co_await AssetBundleManager::Instance().BundleDownLoad(bundleNames, onProgress, onError, nullptr);
    FirebaseLogEvnet::FirebaseEventLog(FirebaseEvent::title_bundle_download_done);
    co_await NextFrame();
}

Task LoginManager::Login() {
    // A restart does not repeat a sign-in that was answered, and a player saved as a guest is not
    // asked at all.
    if (_loginProcessDone || OffLineDataManager::Instance().UserInfo().IsGuest) co_return;
    // The answer may come before this call returns. The flag is then already true, and the wait
    // below ends at once.
    LoginUtility::Login(OwnedBy(
        this, [this](bool isGuest, const std::string& id, const std::string&) { OnSignInAnswered(isGuest, id); }));
    while (!_loginProcessDone) co_await EndOfFrame();
}

void LoginManager::OnSignInAnswered(bool isGuest, const std::string& id) {
    LocalUserInfoData& user = OffLineDataManager::Instance().UserInfo();
    // Compares the saved state with the new answer, so it has to come before IsGuest is
    // overwritten.
    if (user.IsGuest && !isGuest) _checkConflict = true;
    // Someone who has signed in before is asked again at the next start.
    user.IsGuest = isGuest && user.SnId.empty();
    // Stored only after the old id has been tested above. A failure brings the id "Guest", so in
    // the opposite order the id would not be empty and a first failure would not mark the player
    // as a guest.
    user.SnId = id;
    OffLineDataManager::Instance().SaveUserInfoData();
    _loginProcessDone = true;
}

void LoginManager::LoginProgress() {
    if (!OnProgress.HasListeners()) return;
    // The creeping task reads the current count at each report. It is stopped before the count
    // moves, or it would go on reporting for the wrong step.
    _loginProgrss.Stop();
    OnProgress(++_currentProcessCount, _loginProcessMaxCount, 0.9F, {});
    _loginProgrss = CommonUtility::StartCoroutine(ProgressCor());
}

/// Creeps through most of the next step, whose length nobody knows.
Task LoginManager::ProgressCor() {
    // Sixteen reports, half a second apart, go from 0 to 0.05 x 15 = 0.75. The value then rests
    // there until the next LoginProgress.
    for (int report = 0; report < 16; ++report) {
        OnProgress(_currentProcessCount + 1, _loginProcessMaxCount, 0.05F * static_cast<float>(report), {});
        co_await WaitSecond::Get(0.5F);
    }
}

void LoginManager::LoadingMessage(const std::string& msg, bool languageKey) {
    OnLoadingMessage(languageKey ? LanguageUtility::GetDescription(msg) : msg);
}

void LoginManager::ErrorMsgProcess(const std::string& errorMsg) { Log::Warning("content download: {}", errorMsg); }

void LoginManager::DownloadCancelMessage(std::int64_t size) {
    MessageBoxUtility::MessageBoxConfirmCancel(LanguageUtility::GetDescription("BUNDLE_DOWNLOAD_CANCEL"), Quit,
                                               OwnedBy(this, [this, size] { DownloadMessage(size); }));
}

Task LoginManager::ATTInit() {
    // Held as a Ref so that the loop can notice when the object is gone and stop waiting.
    const Ref<AppTrackingTrnsparencyManager> consent = &AppTrackingTrnsparencyManager::Instance();
    consent->Init();
    while (consent && !consent->IsATTComplete()) co_await NextFrame();
}

Task LoginManager::CheckTimeout(std::function<bool()> condition, std::function<void(bool)> onResult, float timeout) {
    const double start = Time::RealNow();
    bool met = false;
    while (!(met = condition()) && Time::RealNow() - start < timeout) co_await NextFrame();
    if (onResult) onResult(!met);
}

}  // namespace Vorn
