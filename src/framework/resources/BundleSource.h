#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetFile.h"

namespace Vorn {

/// An open content bundle. Its asset paths are in lower case.
class ResourceBundle {
public:
    virtual ~ResourceBundle() = default;

    /// In the order they are stored.
    virtual std::vector<std::string> AssetNames() const = 0;
    /// Nothing when there is no asset with exactly that path, or it cannot be read.
    virtual std::optional<AssetFile> Read(const std::string& assetPath) const = 0;
};

/// Where ResourceLoad gets its bundles. While the Runtime has none, nothing is cached.
class BundleSource {
public:
    using Bundle = std::shared_ptr<ResourceBundle>;

    virtual ~BundleSource() = default;

    virtual std::string GetRemapVariantName(const std::string& name) const = 0;

    // These three are given the remapped name in lower case. A bundle that is not cached is null.
    virtual Bundle Open(const std::string& name) = 0;
    virtual void OpenAsync(const std::string& name, std::function<void(Bundle)> opened) = 0;
    virtual bool IsCached(const std::string& name) const = 0;

    // These are given the name as the caller wrote it.
    virtual void ClearAssetBundle(const std::string& name, bool unloadAllLoadedObjects) = 0;
    virtual void DeleteCachingData(const std::string& name) = 0;
    /// In bytes; 0 when the size list has no such entry.
    virtual std::int64_t GetBundleFileSize(const std::string& name) const = 0;
};

}  // namespace Vorn
