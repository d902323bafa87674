/*
 * Downloads bundles on a Worker, or on the calling thread for a whole list. The request is put
 * together on the main thread as plain copies, the worker fetches and stores the file, and the
 * main-thread task then records the hash. The worker therefore never touches the manager's
 * members.
 */
#include "content/AssetBundleManager.h"
#include "content/DownloadErrors.h"
#include "engine/core/Worker.h"
#include "engine/net/HttpClient.h"
#include "framework/extensions/TextExtensions.h"
#include "framework/util/WaitSecond.h"
#include "platform/Folders.h"

namespace Vorn {

using namespace DownloadErrors;

Task AssetBundleManager::BundleDownLoadListThread(Names names, TextCallback errorCallback, Action doneCallback) {
    bool failed = false;
    const TextCallback fail = Noting(failed, errorCallback);
    for (const std::string& name : names) {
        // doneCallback goes along with each name, so three names that succeed call it three times,
        // and an empty list not at all.
        co_await BundleDownLoadThread(name, fail, doneCallback);
        if (failed) co_return;
    }
}

Task AssetBundleManager::BundleDownLoadThread(std::string bundleName, TextCallback errorCallback, Action doneCallback) {
    if (!_assetBundleManifest) co_return Report(errorCallback, NoManifest);
    // A cached bundle counts as done here, whereas BundleDownLoad calls nothing for one.
    if (IsCached(bundleName)) {
        if (doneCallback) doneCallback();
        co_return;
    }
    const WebRequestData request = RequestFor(bundleName, GetAssetBundleHash(bundleName), Folders::Instance().Data());
    const std::shared_ptr<Worker> worker = InitThread(request);
    co_await CheckThreadDownLoad(worker, request, errorCallback, doneCallback);
}

AssetBundleManager::WebRequestData AssetBundleManager::RequestFor(const std::string& name, Hash128 hash,
                                                                  std::filesystem::path dataFolder) const {
    return {AddressOf(TextExtensions::ToLower(name)), name, hash, std::move(dataFolder), _requestOptions};
}

std::shared_ptr<Worker> AssetBundleManager::InitThread(WebRequestData request) {
    auto worker = std::make_shared<Worker>(std::bind_front(ThreadDownLoad, std::move(request)));
    // Only the latest worker is tracked. IsThreadDownLoading turns false when the waiting task
    // lets go of it, not at the moment the file is written.
    _threadDownload = worker;
    return worker;
}

void AssetBundleManager::ThreadDownLoad(const WebRequestData& request, const std::stop_token& stop) {
    // Checked first, so that a bad name costs no request.
    BundleCache::CheckName(request.bundleName);
    // Fetch completes before Store is entered, so a failed or cancelled fetch writes nothing.
    BundleCache(request.defaultPath).Store(request.bundleName, HttpClient::Fetch(request.url, request.options, stop));
}

Task AssetBundleManager::CheckThreadDownLoad(std::shared_ptr<Worker> worker, WebRequestData request,
                                             TextCallback errorCallback, Action doneCallback) {
    while (!worker->IsDone()) co_await WaitSecond::Get(1);
    if (!worker->Error().empty()) co_return Report(errorCallback, worker->Error());
    // Recorded only after the worker has ended without error, when the file is in place.
    if (const auto error = ErrorOf([&] { RecordHash(request.bundleName, request.hash); })) {
        co_return Report(errorCallback, *error);
    }
    if (doneCallback) doneCallback();
}

void AssetBundleManager::BundleDownLoadforThread(
    const Names& names, const std::vector<Hash128>& hashes, const std::filesystem::path& dataFolder,
    const DownloadCallback& downloadCallback, const TextCallback& errorCallback,
    const std::function<void(const std::string&, Hash128)>& downloadDoneCallback, const Action& doneCallback) const {
    const auto count = static_cast<int>(names.size());
    for (int index = 0; index < count; ++index) {
        // `hashes` must match `names` in order and be at least as long. If it is shorter, `at`
        // throws std::out_of_range outside ErrorOf, and that reaches the caller.
        const WebRequestData request = RequestFor(names[index], hashes.at(index), dataFolder);
        // The empty stop token can never ask for a stop, so the list runs until it ends or fails.
        if (const auto error = ErrorOf([&] { ThreadDownLoad(request, {}); })) {
            Report(errorCallback, *error);
            break;
        }
        if (downloadCallback) downloadCallback(index + 1, count, 1, {});
        if (downloadDoneCallback) downloadDoneCallback(request.bundleName, request.hash);
    }
    // Runs after a failure too; errorCallback is what tells the two endings apart.
    if (doneCallback) doneCallback();
}

}  // namespace Vorn
