/*
 * Fetches the content server's tables, manifest, size list and bundles as coroutines that poll an
 * HttpRequest once a frame. The manifest has to come first, because a bundle download is refused
 * without it and takes from it the hash that it records. Failures reach the caller as text through
 * errorCallback, or the log in the case of the manifest's inner task, and that task leaves its
 * outcome in flags which the outer one reads.
 */
#include "content/AssetBundleManager.h"
#include "content/AssetBundleUtility.h"
#include "content/DownloadErrors.h"
#include "content/preference/PreferenceDataUtility.h"
#include "data/csv/CSVUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/extensions/TextExtensions.h"
#include "framework/root/GameManager.h"
#include "framework/root/NetworkReachabilityState.h"
#include "framework/util/CommonUtility.h"

namespace Vorn {

using namespace DownloadErrors;

Task AssetBundleManager::PreferenceDataLoad(TextCallback errorCallback, float timeOut) {
    const auto read = [](const std::string& text) {
        // The right side is evaluated first, so a text that cannot be parsed leaves the earlier
        // table in place.
        PreferenceDataUtility::PreferenceData() =
            CSVUtility::DeserializeDictionary<std::string, PreferenceCSVData>(text);
    };
    return LoadTable(_preferenceDataFileName, read, std::move(errorCallback), timeOut);
}

Task AssetBundleManager::DownloadListDataLoad(TextCallback errorCallback, float timeOut) {
    const auto read = [this](const std::string& text) {
        _downloadBundleList = CSVUtility::DeserializeList<BundleDownloadInfoCSVData>(text);
    };
    return LoadTable(_downloadListDataFileName, read, std::move(errorCallback), timeOut);
}

// fileName is a view that is kept across suspensions, so it must refer to storage that outlives
// the task, as the two static constants do.
Task AssetBundleManager::LoadTable(std::string_view fileName, TextCallback read, TextCallback errorCallback,
                                   float timeOut) {
    const double start = Time::RealNow();
    const HttpRequest request(AddressOf(fileName), _requestOptions);
    while (!request.IsDone()) {
        // Checked only while the request is unfinished: an answer that is ready is used however
        // late it is. With timeOut 5, a wait of exactly 5 seconds goes on, and the first frame
        // beyond it ends the load.
        if (Time::RealNow() - start > timeOut) co_return Report(errorCallback, "Time Out");
        co_await NextFrame();
    }
    if (request.Failed()) co_return Report(errorCallback, request.Error());
    // What `read` throws as a std::runtime_error becomes a report; exceptions of other kinds leave
    // the task.
    if (const auto error = ErrorOf([&] { read(request.Body()); })) Report(errorCallback, *error);
}

Task AssetBundleManager::ManifestFileInfoDownLoad(TextCallback errorCallback) {
    if (_manifestDownloadDone && _filesizeInfoDownloadDone) co_return;
    // Both downloads would write the same manifest and flags, so an earlier one is ended first.
    // Its waiter polls the same handle and so goes on to wait for the new download.
    _manifestDownload.Stop();
    _manifestDownload = CommonUtility::StartCoroutine(ManifestFileInfoDownLoad(AssetBundleUtility::GetPlatformName()));
    while (_manifestDownload) co_await NextFrame();
    // The inner task reports nothing itself, so its state is read here. A failed manifest request
    // ends it before the size list, which gives two reports; a manifest that cannot be read gives
    // only the first, if the sizes arrive.
    if (!_assetBundleManifest) Report(errorCallback, NoManifest);
    if (!_filesizeInfoDownloadDone) Report(errorCallback, "FilesizeInfo Download Fail");
}

Task AssetBundleManager::ManifestFileInfoDownLoad(std::string bundleName) {
    // Cleared before the request, so a failed or stopped download leaves no old manifest in use.
    // Pointers obtained from AssetBundleManifest() end here.
    _assetBundleManifest.reset();
    _manifestDownloadDone = _filesizeInfoDownloadDone = false;

    HttpRequest request(AddressOf(bundleName), _requestOptions);
    while (!request.IsDone()) co_await NextFrame();
    if (request.Failed()) co_return Log::Warning("{}: {}", AddressOf(bundleName), request.Error());
    if (const auto error = ErrorOf([&] { _assetBundleManifest = BundleManifest::FromBundle(request.Body()); })) {
        Log::Warning("{}: {}", AddressOf(bundleName), *error);
    }
    _manifestDownloadDone = _assetBundleManifest.has_value();

    request = HttpRequest(AddressOf(AssetBundleInfo::_fileSizePath), _requestOptions);
    while (!request.IsDone()) co_await NextFrame();
    if (request.Failed()) Log::Warning("{}: {}", AddressOf(AssetBundleInfo::_fileSizePath), request.Error());
    _filesizeInfoDownloadDone = !request.Failed() && _bundleInfo.ReplaceBundleSizeFile(request.Body());
    if (!_filesizeInfoDownloadDone) co_return;

    _manifestLoaded = true;
    _manifestLoadedCallback();
}

Task AssetBundleManager::BundleDownLoad(Names names, DownloadCallback downloadCallback, TextCallback errorCallback,
                                        Action doneCallback) {
    int current = 0;
    bool failed = false;
    // Captures the coroutine's own locals by reference, which holds because each download is
    // awaited before they go. `current` counts from 1, so the second of three names reports 2 of
    // 3.
    const RateCallback progress = [&](float rate) {
        if (downloadCallback) downloadCallback(current, static_cast<int>(names.size()), rate, {});
    };
    const TextCallback fail = Noting(failed, errorCallback);
    for (const std::string& name : names) {
        ++current;
        // The done callback is withheld here so that it runs once, after the whole list. A cached
        // name returns silently and is still reported as complete below.
        co_await BundleDownLoad(name, progress, fail, nullptr);
        if (failed) co_return;
        progress(1);
    }
    if (doneCallback) doneCallback();
}

Task AssetBundleManager::BundleDownLoad(std::string bundleName, RateCallback progressCallback,
                                        TextCallback errorCallback, Action doneCallback) {
    if (!_assetBundleManifest) co_return Report(errorCallback, NoManifest);
    if (const auto error = ErrorOf([&] { BundleCache::CheckName(bundleName); })) {
        co_return Report(errorCallback, *error + " " + bundleName);
    }
    if (IsCached(bundleName)) co_return;

    // Taken before the wait: if the manifest is replaced meanwhile, these bytes are still recorded
    // under the hash they were requested for.
    const Hash128 hash = GetAssetBundleHash(bundleName);
    const HttpRequest request(AddressOf(TextExtensions::ToLower(bundleName)), _requestOptions);
    while (!request.IsDone()) {
        if (progressCallback) progressCallback(request.Progress());
        if (!GameManager::NetworkState().IsOnLine()) co_return Report(errorCallback, "Network NotReachable");
        co_await NextFrame();
    }
    if (request.Failed()) co_return Report(errorCallback, request.Error() + " " + bundleName);
    if (request.Body().empty()) co_return Report(errorCallback, "Not Found Bundle : " + bundleName);

    // The file goes first, so a Store that throws leaves no new hash vouching for it.
    const auto error = ErrorOf([&] {
        _cache.Store(bundleName, request.Body());
        RecordHash(bundleName, hash);
    });
    if (error) co_return Report(errorCallback, *error + " " + bundleName);
    if (doneCallback) doneCallback();
}

}  // namespace Vorn
