#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "content/bundle/AssetBundleInfo.h"
#include "content/bundle/BundleCache.h"
#include "content/bundle/BundleManifest.h"
#include "data/tables/rows/BundleDownloadInfoCSVData.h"
#include "engine/core/Runtime.h"
#include "engine/core/Signal.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/Task.h"

namespace Vorn {

class Worker;

/// An open bundle. Assets taken from it belong to whoever took them, and outlive it.
using LoadedAssetBundle = std::shared_ptr<AssetBundle>;

/// Downloads the content server's files one at a time, keeps its bundles in the cache and opens them. Bundle names may
/// be in any case, and any callback may be empty. A download that fails leaves the cache as it was.
class AssetBundleManager {
public:
    using Names = std::vector<std::string>;
    using TextCallback = std::function<void(const std::string&)>;
    using RateCallback = std::function<void(float rate)>;
    using DownloadCallback = std::function<void(int current, int max, float rate, const std::string& name)>;
    using BundleCallback = std::function<void(LoadedAssetBundle)>;

    static constexpr std::string_view _preferenceDataFileName = "PreferenceData.csv";
    static constexpr std::string_view _downloadListDataFileName = "DownloadList.csv";

    static AssetBundleManager& Instance() { return Runtime::Get<AssetBundleManager>(); }
    AssetBundleManager();
    ~AssetBundleManager();

    /// Follows AssetBundleUtility's choice of server.
    void SetDevelopmentAssetBundleServer();
    void SetSourceAssetBundleURL(const std::string& serverAddress);

    // The cache.

    AssetBundleInfo& BundleInfo() { return _bundleInfo; }
    /// Null unless the last manifest download succeeded.
    const BundleManifest* AssetBundleManifest() const {
        return _assetBundleManifest ? &*_assetBundleManifest : nullptr;
    }
    /// The manifest's, or without a manifest the recorded one.
    Hash128 GetAssetBundleHash(const std::string& name) const;
    /// The file is there and, as far as a manifest can tell, current.
    bool IsCached(const std::string& name) const;
    /// Deletes the bundles that the manifest no longer lists. The record's file is left for the next download.
    void HashCachingDataDelete();
    void DeleteCachingData(const std::string& name);
    /// The preferred variant of a bundle, or the name as given when it has none.
    std::string GetRemapVariantName(const std::string& name) const;

    // Open bundles. One that is not cached, or is damaged, is null, and a damaged one is deleted with its hash.

    const std::map<std::string, LoadedAssetBundle>& LoadedAssetBundles() const { return _loadedAssetBundles; }
    LoadedAssetBundle Load(const std::string& name);
    /// Only what is open already.
    LoadedAssetBundle LoadSync(const std::string& name) const;
    void LoadAsync(const std::string& name, BundleCallback callback);
    /// Opens it without keeping it. Callers that overlap share one load.
    Task LoadAsyncBundle(std::string name, BundleCallback callback);
    Task LoadCommonBundle(Names names);
    /// Those of its dependencies that are open already.
    std::vector<LoadedAssetBundle> LoadSyncDependencies(const std::string& name) const;
    /// One after another, or with a callback all at once.
    Task LoadAsyncDependencies(std::string name);
    Task LoadAsyncDependencies(std::string name, Action callback);
    void ClearAssetBundle(const std::string& name, bool unloadAllLoadedObjects);
    void ClearAssetBundleAll() { _loadedAssetBundles.clear(); }

    // Downloads. Time-outs are in seconds of real time.

    Task PreferenceDataLoad(TextCallback errorCallback, float timeOut);
    Task DownloadListDataLoad(TextCallback errorCallback, float timeOut);
    /// The manifest and the size list, unless this run has both.
    Task ManifestFileInfoDownLoad(TextCallback errorCallback);
    Task ManifestFileInfoDownLoad(std::string bundleName);
    bool IsManifestLoaded() const { return _manifestLoaded; }
    /// The first error ends the list.
    Task BundleDownLoad(Names names, DownloadCallback downloadCallback, TextCallback errorCallback,
                        Action doneCallback);
    /// Does nothing, and calls nothing, for a bundle that is cached.
    Task BundleDownLoad(std::string bundleName, RateCallback progressCallback, TextCallback errorCallback,
                        Action doneCallback);

    // The download queue, whose progress is weighed by size.

    const std::vector<BundleDownloadInfoCSVData>& DefaultDownloadList() const { return _downloadBundleList; }
    void AddDownLoadList(const std::string& bundleName, bool isRuntimeLoad);
    /// Has the next run start afresh.
    void DefaultBundleDownload(float delayTime);
    /// Works through the queue. The first run only empties it. Its end is told by _defaultResourceLoadedCallback alone.
    Task DefaultBundleDownLoad(float delayTime, DownloadCallback downloadCallback,
                               TextCallback downloadFileDoneCallback, TextCallback errorCallback, Action doneCallback);
    /// Abandons the manifest download and the queue's.
    void DefaultBundleDownLoadStop();
    /// The download list names a bundle that is not cached.
    bool IsDownloadBundle() const;
    static std::string GetDownloadResourcesSize();
    /// Waits until the device is online.
    static Task IsValidNetworkState();

    // Downloads that are received, checked and written off the main thread.

    Task BundleDownLoadListThread(Names names, TextCallback errorCallback, Action doneCallback);
    Task BundleDownLoadThread(std::string bundleName, TextCallback errorCallback, Action doneCallback);
    bool IsThreadDownLoading() const { return !_threadDownload.expired(); }
    /// The same for a whole list, on the calling thread. Recording the hashes is left to `downloadDoneCallback`.
    void BundleDownLoadforThread(const Names& names, const std::vector<Hash128>& hashes,
                                 const std::filesystem::path& dataFolder, const DownloadCallback& downloadCallback,
                                 const TextCallback& errorCallback,
                                 const std::function<void(const std::string&, Hash128)>& downloadDoneCallback,
                                 const Action& doneCallback) const;

    Signal<> _manifestLoadedCallback;
    Signal<> _defaultResourceLoadedCallback;

private:
    struct DownloadBundleInfo {
        std::string _bundleName;
        bool _isRuntimeLoad = false;
        std::int64_t _fileSize = 0;
        bool _downloadDone = false;
    };
    /// All that a worker needs, as copies.
    struct WebRequestData {
        std::string url;
        std::string bundleName;
        Hash128 hash;
        std::filesystem::path defaultPath;
        HttpOptions options;
    };

    std::string AddressOf(std::string_view fileName) const;
    Names DependenciesOf(const std::string& name) const;
    Task LoadAsyncInternal(std::string name, BundleCallback callback);
    LoadedAssetBundle OpenCached(const std::string& name);
    Task LoadTable(std::string_view fileName, TextCallback read, TextCallback errorCallback, float timeOut);
    /// Throws std::runtime_error when the record cannot be saved.
    void RecordHash(const std::string& name, Hash128 hash);

    WebRequestData RequestFor(const std::string& name, Hash128 hash, std::filesystem::path dataFolder) const;
    std::shared_ptr<Worker> InitThread(WebRequestData request);
    static void ThreadDownLoad(const WebRequestData& request, const std::stop_token& stop);
    Task CheckThreadDownLoad(std::shared_ptr<Worker> worker, WebRequestData request, TextCallback errorCallback,
                             Action doneCallback);

    BundleCache _cache;
    AssetBundleInfo _bundleInfo;
    HttpOptions _requestOptions;
    std::string _baseDownloadingURL;
    Names _activeVariants;  // The preferred first.

    std::map<std::string, LoadedAssetBundle> _loadedAssetBundles;
    std::map<std::string, std::weak_ptr<std::optional<LoadedAssetBundle>>> _asyncloadingBundle;  // Held by who waits.

    std::optional<BundleManifest> _assetBundleManifest;
    bool _manifestDownloadDone = false;
    bool _filesizeInfoDownloadDone = false;
    bool _manifestLoaded = false;
    TaskHandle _manifestDownload;

    std::vector<BundleDownloadInfoCSVData> _downloadBundleList;
    std::vector<DownloadBundleInfo> _downBundleList;
    bool _downloadListCheck = false;
    bool _availableSpaceCheck = false;
    TaskHandle _queueDownload;

    std::weak_ptr<Worker> _threadDownload;  // Held by the task that waits for it.
};

}  // namespace Vorn
