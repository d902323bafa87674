/*
 * Opens cached bundles, at once or over a frame, and keeps them in a map keyed by lower-case name,
 * so that spellings differing in case share one entry. The synchronous and asynchronous paths both
 * look in that map first and both open through OpenCached. LoadAsyncBundle is the exception: it
 * hands the bundle over without entering it in the map. Dependencies come from the manifest, so
 * without one there are none to load.
 */
#include "content/AssetBundleManager.h"
#include "framework/extensions/TextExtensions.h"
#include "framework/util/CommonUtility.h"
#include "framework/util/WaitSecond.h"

namespace Vorn {

using TextExtensions::ToLower;

LoadedAssetBundle AssetBundleManager::Load(const std::string& name) {
    if (LoadedAssetBundle open = LoadSync(name)) return open;
    LoadedAssetBundle bundle = OpenCached(name);
    // A failure is not kept, so a later call tries again.
    if (bundle) _loadedAssetBundles.emplace(ToLower(name), bundle);
    return bundle;
}

LoadedAssetBundle AssetBundleManager::OpenCached(const std::string& name) {
    LoadedAssetBundle bundle = _cache.Open(name);
    // Its hash still matches the manifest's, so only deleting it has the next start fetch it again.
    if (!bundle && _cache.Has(name)) DeleteCachingData(name);
    return bundle;
}

LoadedAssetBundle AssetBundleManager::LoadSync(const std::string& name) const {
    const auto found = _loadedAssetBundles.find(ToLower(name));
    return found == _loadedAssetBundles.end() ? nullptr : found->second;
}

void AssetBundleManager::LoadAsync(const std::string& name, BundleCallback callback) {
    // The task takes its own copy of the name, so the caller's string need not outlive this call.
    CommonUtility::StartCoroutine(LoadAsyncInternal(name, std::move(callback)));
}

Task AssetBundleManager::LoadAsyncInternal(std::string name, BundleCallback callback) {
    const BundleCallback keep = [&](LoadedAssetBundle bundle) {
        // If a Load opened the same bundle during the wait, emplace keeps that entry and drops
        // this one.
        if (bundle) _loadedAssetBundles.emplace(ToLower(name), std::move(bundle));
    };
    if (!LoadSync(name)) co_await LoadAsyncBundle(name, keep);
    // Answers from the map, so callers get the bundle that is kept there, or null if it could not
    // be opened.
    if (callback) callback(LoadSync(name));
}

Task AssetBundleManager::LoadAsyncBundle(std::string name, BundleCallback callback) {
    LoadedAssetBundle bundle;
    if (_cache.Has(name)) {
        // Whichever caller is resumed first opens it for all, so none of them depends on another's task.
        auto& running = _asyncloadingBundle[ToLower(name)];
        auto outcome = running.lock();
        // The map holds only a weak pointer and the waiting tasks own the outcome. If they are all
        // stopped it expires, and the next caller starts a new one.
        if (!outcome) running = outcome = std::make_shared<std::optional<LoadedAssetBundle>>();
        // This frame lets others join: requests for "Menu" and "menu" made before the resume find
        // the same outcome.
        co_await NextFrame();
        if (!outcome->has_value()) {
            // A null bundle fills the outcome too, so the other waiters do not try a damaged file
            // again.
            outcome->emplace(OpenCached(name));
            _asyncloadingBundle.erase(ToLower(name));
        }
        bundle = **outcome;
    }
    if (callback) callback(bundle);
}

Task AssetBundleManager::LoadCommonBundle(Names names) {
    // A bundle that fails to open is passed over, and the rest are still loaded.
    for (const std::string& name : names) co_await LoadAsyncInternal(name, nullptr);
}

AssetBundleManager::Names AssetBundleManager::DependenciesOf(const std::string& name) const {
    return _assetBundleManifest ? _assetBundleManifest->GetAllDependencies(name) : Names();
}

std::vector<LoadedAssetBundle> AssetBundleManager::LoadSyncDependencies(const std::string& name) const {
    std::vector<LoadedAssetBundle> open;
    for (const std::string& dependency : DependenciesOf(name)) {
        if (LoadedAssetBundle bundle = LoadSync(dependency)) open.push_back(std::move(bundle));
    }
    return open;
}

Task AssetBundleManager::LoadAsyncDependencies(std::string name) { return LoadCommonBundle(DependenciesOf(name)); }

Task AssetBundleManager::LoadAsyncDependencies(std::string name, Action callback) {
    const Names dependencies = DependenciesOf(name);
    const auto answered = std::make_shared<std::size_t>(0);  // The loads outlive this task when it is stopped.
    // A load answers even when its bundle is null, so the count reaches the total: three
    // dependencies with one absent still give three answers.
    for (const std::string& dependency : dependencies) LoadAsync(dependency, [answered](auto) { ++*answered; });
    while (*answered < dependencies.size()) co_await WaitSecond::Get(0.1F);
    if (callback) callback();
}

void AssetBundleManager::ClearAssetBundle(const std::string& name, bool /*unloadAllLoadedObjects*/) {
    _loadedAssetBundles.erase(ToLower(name));
}

}  // namespace Vorn
