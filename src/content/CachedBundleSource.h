/*
 * Adapts AssetBundleManager to the BundleSource interface by forwarding each call, and holds no
 * state of its own.
 */
#pragma once

#include "content/AssetBundleManager.h"
#include "framework/resources/BundleSource.h"

namespace Vorn {

/// Gives ResourceLoad the bundles of AssetBundleManager.
class CachedBundleSource final : public BundleSource {
public:
    std::string GetRemapVariantName(const std::string& name) const override {
        return Manager().GetRemapVariantName(name);
    }
    // The manager keeps what it opens here, so a second call returns the same bundle until it is
    // cleared.
    Bundle Open(const std::string& name) override { return Manager().Load(name); }
    // `opened` also runs when the bundle cannot be opened, and is then given null.
    void OpenAsync(const std::string& name, std::function<void(Bundle)> opened) override {
        Manager().LoadAsync(name, std::move(opened));
    }
    bool IsCached(const std::string& name) const override { return Manager().IsCached(name); }
    void ClearAssetBundle(const std::string& name, bool unloadAllLoadedObjects) override {
        Manager().ClearAssetBundle(name, unloadAllLoadedObjects);
    }
    void DeleteCachingData(const std::string& name) override { Manager().DeleteCachingData(name); }
    std::int64_t GetBundleFileSize(const std::string& name) const override {
        return Manager().BundleInfo().GetBundleFileSize(name);
    }

private:
    // Looked up anew on each call, so no reference to the manager is stored.
    static AssetBundleManager& Manager() { return AssetBundleManager::Instance(); }
};

}  // namespace Vorn
