/*
 * Keeps a queue of bundles to fetch and works through it in order, reporting progress as a share
 * of the total bytes. AddDownLoadList needs the manifest to be loaded. The queue and its flags
 * outlive a run, so one that ended early can be run again and passes over the finished entries.
 */
#include <algorithm>

#include "content/AssetBundleManager.h"
#include "engine/core/Log.h"
#include "framework/resources/ResourceLoad.h"
#include "framework/root/GameManager.h"
#include "framework/root/NetworkReachabilityState.h"
#include "framework/util/CommonUtility.h"
#include "framework/util/WaitSecond.h"

namespace Vorn {

void AssetBundleManager::AddDownLoadList(const std::string& bundleName, bool isRuntimeLoad) {
    // The manifest is required here because GetAssetBundleHash would otherwise fall back to the
    // recorded hash.
    if (!_assetBundleManifest || !GetAssetBundleHash(bundleName).IsValid())
        return Log::Info("InValid : {}", bundleName);
    if (IsCached(bundleName) || std::ranges::count(_downBundleList, bundleName, &DownloadBundleInfo::_bundleName))
        return;
    _downBundleList.push_back({bundleName, isRuntimeLoad});
}

void AssetBundleManager::DefaultBundleDownload(float /*delayTime*/) {
    // Clearing these flags makes the next manifest request download again, and the next queue run
    // empty the queue and check the space anew.
    _manifestDownloadDone = _filesizeInfoDownloadDone = _downloadListCheck = _availableSpaceCheck = false;
}

Task AssetBundleManager::DefaultBundleDownLoad(float delayTime, DownloadCallback downloadCallback,
                                               TextCallback downloadFileDoneCallback, TextCallback errorCallback,
                                               Action /*doneCallback*/) {
    if (delayTime > 0) co_await WaitSecond::Get(delayTime);
    // The exchange gives the old value, so only the first run after a reset clears the queue.
    if (!std::exchange(_downloadListCheck, true)) _downBundleList.clear();

    std::int64_t total = 0;
    for (DownloadBundleInfo& entry : _downBundleList) {
        entry._fileSize = _bundleInfo.GetBundleFileSize(entry._bundleName);
        total += entry._fileSize;
    }
    if (!_availableSpaceCheck) _availableSpaceCheck = ResourceLoad::CheckAvailableSpace(total);

    std::int64_t downloaded = 0;
    for (std::size_t index = 0; index < _downBundleList.size(); ++index) {
        // A copy, because the queue can grow or be emptied while this task waits, which would
        // invalidate a reference. An entry added during the run is still reached, but with size 0
        // it adds nothing to the share.
        const DownloadBundleInfo entry = _downBundleList[index];
        const auto report = [=, this](float rate) {
            // With sizes 30 and 70, half of the second bundle gives (30 + 0.5 * 70) / 100 = 0.65.
            // A total of 0 reports 0.
            const double bytes = static_cast<double>(downloaded) + rate * static_cast<double>(entry._fileSize);
            const auto share = static_cast<float>(total > 0 ? bytes / static_cast<double>(total) : 0);
            const auto count = static_cast<int>(_downBundleList.size());
            if (downloadCallback) downloadCallback(static_cast<int>(index), count, share, entry._bundleName);
        };
        if (!entry._downloadDone) {
            // Started under its own handle so that DefaultBundleDownLoadStop can end it. No result
            // comes back, so success is judged by the cache.
            _queueDownload =
                CommonUtility::StartCoroutine(BundleDownLoad(entry._bundleName, report, errorCallback, {}));
            while (_queueDownload) co_await NextFrame();
            // It failed or was stopped, or another run has emptied the queue.
            if (!_assetBundleManifest || !IsCached(entry._bundleName) || index >= _downBundleList.size()) co_return;
            _downBundleList[index]._downloadDone = true;
            if (downloadFileDoneCallback) downloadFileDoneCallback(entry._bundleName);
        }
        // Entries finished in an earlier run are reported as well, which brings the progress back
        // to where it was.
        report(1);
        downloaded += entry._fileSize;
    }
    _defaultResourceLoadedCallback();
}

void AssetBundleManager::DefaultBundleDownLoadStop() {
    // Downloads on a worker have no handle here and carry on.
    _manifestDownload.Stop();
    _queueDownload.Stop();
}

bool AssetBundleManager::IsDownloadBundle() const {
    // False as long as the download list is empty, as it is before DownloadListDataLoad has filled
    // it.
    return std::ranges::any_of(_downloadBundleList, [this](auto& row) { return !IsCached(row.DownloadBundleName); });
}

std::string AssetBundleManager::GetDownloadResourcesSize() { return ResourceLoad::GetBundleFileSize({}); }

Task AssetBundleManager::IsValidNetworkState() {
    while (!GameManager::NetworkState().IsOnLine()) co_await NextFrame();
}

}  // namespace Vorn
