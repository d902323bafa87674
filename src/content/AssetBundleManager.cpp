/*
 * Keeps track of which asset bundles are in the local cache and where to download the others. The
 * manifest, once there is one, says which hash each bundle should have, and the bundle info says
 * which hash was recorded for the cached copy. Comparing the two decides whether a copy is still
 * good.
 */
#include "content/AssetBundleManager.h"

#include <algorithm>

#include "content/AssetBundleUtility.h"
#include "engine/net/HttpClient.h"
#include "framework/extensions/TextExtensions.h"
#include "platform/Config.h"
#include "platform/Folders.h"

namespace Vorn {

using TextExtensions::ToLower;

AssetBundleManager::AssetBundleManager()
    : _cache(Folders::Instance().Data()),
      _bundleInfo(Folders::Instance().Data()),
      _requestOptions{.maxBytes = AssetBundle::MaxBytes,
                      .slowSeconds = Config::Instance().Get("content.stall").AsFloat()} {
    SetDevelopmentAssetBundleServer();
}

AssetBundleManager::~AssetBundleManager() = default;

void AssetBundleManager::SetDevelopmentAssetBundleServer() {
    SetSourceAssetBundleURL(AssetBundleUtility::BundleServerURL());
}

void AssetBundleManager::SetSourceAssetBundleURL(const std::string& serverAddress) {
    // Joined without a separator, so the server's address must bring its own closing slash.
    _baseDownloadingURL = serverAddress + AssetBundleUtility::GetPlatformName() + "/";
}

std::string AssetBundleManager::AddressOf(std::string_view fileName) const {
    return _baseDownloadingURL + HttpClient::PercentEncode(fileName, "/");
}

Hash128 AssetBundleManager::GetAssetBundleHash(const std::string& name) const {
    // Without a manifest the recorded hash stands in for the wanted one. IsCached then compares it
    // with itself, and any bundle in the cache will do.
    return _assetBundleManifest ? _assetBundleManifest->GetAssetBundleHash(name)
                                : _bundleInfo.GetBundleHash(ToLower(name));
}

bool AssetBundleManager::IsCached(const std::string& name) const {
    return _cache.Has(name) && GetAssetBundleHash(name) == _bundleInfo.GetBundleHash(ToLower(name));
}

void AssetBundleManager::RecordHash(const std::string& name, Hash128 hash) {
    // Names are recorded in lower case, so each lookup in the bundle info must lower them as well.
    if (!_bundleInfo.SetBundleInfo(ToLower(name), hash)) throw std::runtime_error("Cannot record the bundle");
}

void AssetBundleManager::HashCachingDataDelete() {
    // Without a manifest nothing can tell which bundles are obsolete, so all are kept.
    if (!_assetBundleManifest) return;
    // Goes through a copy, because removing an entry changes the list itself.
    for (const BundleHash::Entry& entry : std::vector(_bundleInfo.Hashes()._bundleHashInfo)) {
        if (GetAssetBundleHash(entry._bundleName).IsValid()) continue;
        _cache.Delete(entry._bundleName);
        _bundleInfo.RemoveBundleInfo(entry._bundleName);
    }
}

void AssetBundleManager::DeleteCachingData(const std::string& name) {
    _cache.Delete(name);
    if (_bundleInfo.RemoveBundleInfo(ToLower(name))) _bundleInfo.SaveBundleHashInfo();
}

std::string AssetBundleManager::GetRemapVariantName(const std::string& name) const {
    if (!_assetBundleManifest) return name;
    // Both "Room.en" and "Room" give the stem "room.", so the variant in the name does not matter.
    const std::string stem = ToLower(name.substr(0, name.find('.'))) + ".";
    Names candidates = _assetBundleManifest->GetAllAssetBundles();
    std::erase_if(candidates, [&](const std::string& candidate) { return !ToLower(candidate).starts_with(stem); });
    if (candidates.empty()) return name;
    // The variant listed earliest in _activeVariants wins: with {ko, en}, "room.ko" beats
    // "room.en". A variant that is not listed gives the end position and so comes last; among
    // equals the manifest's first is taken.
    return std::ranges::min(candidates, {}, [&](const std::string& candidate) {
        return std::ranges::find(_activeVariants, candidate.substr(stem.size()));
    });
}

}  // namespace Vorn
