#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Task.h"

/// The game's one entry for assets: built-in resources by path, and downloaded ones by bundle and asset name.
namespace Vorn::ResourceLoad {

/// What every asset path inside a bundle starts with, before the whole is put in lower case.
constexpr std::string_view BundleAssetPrefix = "Assets/Drosselin/AssetBundles/RuntimeLoadResource/";

template <class T>
using Callback = std::function<void(Asset<T>)>;

namespace Detail {

using FileUser = std::function<void(const AssetFile&)>;

/// These call `decode` when the asset is there, and turn a DataError from it into a warning.
void ReadFromBundle(const std::string& bundleName, std::string_view assetName, const FileUser& decode);
void ReadFromBundleAsync(const std::string& bundleName, std::string assetName, FileUser decode,
                         std::function<void()> done);

}  // namespace Detail

/// It has no state to set up or to free.
inline void Initialize() {}
inline void Destroy() {}

/// A built-in resource; null when there is none. Throws DataError for a broken one.
template <class T>
Asset<T> Load(std::string_view path) {
    return Assets::Instance().Load<T>(path);
}

/// A task that does the same a frame later.
template <class T>
Task LoadAsync(std::string path, Callback<T> loadedCallback) {
    co_await NextFrame();
    if (loadedCallback) loadedCallback(Load<T>(path));
}

/// An asset of a cached bundle, decoded anew. `assetName` has its extension, and an empty one means the bundle's first
/// asset. Null when the bundle or the asset is missing or damaged. The bundle stays loaded, whatever the flag says.
template <class T>
Asset<T> Load(const std::string& bundleName, std::string_view assetName, bool /*unLoadBundle*/ = false) {
    Asset<T> asset;
    Detail::ReadFromBundle(bundleName, assetName, [&asset](const AssetFile& file) { asset = DecodeAsset<T>(file); });
    return asset;
}

/// A file holds one asset, so this gives that or nothing.
template <class T>
std::vector<Asset<T>> LoadAll(const std::string& bundleName, std::string_view assetName, bool unLoadBundle = false) {
    const Asset<T> asset = Load<T>(bundleName, assetName, unLoadBundle);
    return asset ? std::vector{asset} : std::vector<Asset<T>>{};
}

/// Calls back once, with null for what is missing; when the bundle is, that may happen inside this call.
template <class T>
void LoadAsync(const std::string& bundleName, std::string assetName, Callback<T> callback,
               bool /*unLoadBundle*/ = false) {
    const auto asset = std::make_shared<Asset<T>>();
    Detail::ReadFromBundleAsync(
        bundleName, std::move(assetName), [asset](const AssetFile& file) { *asset = DecodeAsset<T>(file); },
        [asset, callback = std::move(callback)] {
            if (callback) callback(*asset);
        });
}

/// Loads a cached bundle ahead of its first use.
void OpenBundle(const std::string& bundleName);
bool IsCached(const std::string& bundleName);
void ClearBundle(const std::string& bundleName, bool unloadAllLoadedObjects);
void DeleteCachingData(const std::string& bundleName);

/// Download sizes in bytes; an unknown bundle has none.
std::int64_t GetFileSize(const std::string& bundleName);
std::int64_t GetFileSize(const std::vector<std::string>& bundleNames);
/// Sizes for display: "999 Bytes", "1.5 KB", "5 MB".
std::string GetFileSize(std::int64_t count);
std::string GetBundleFileSize(const std::vector<std::string>& bundleNames);
/// Whole mebibytes.
std::int64_t GetMBSize(std::int64_t size);
std::int64_t GetMBSize(const std::vector<std::string>& bundleNames);

/// The device is not asked: a download that does not fit fails when it is written.
inline bool CheckAvailableSpace(std::int64_t /*fileSize*/) { return true; }
inline bool CheckAvailableSpace(const std::string& /*bundleName*/) { return true; }
inline bool CheckAvailableSpace(const std::vector<std::string>& /*bundleNames*/) { return true; }

}  // namespace Vorn::ResourceLoad
