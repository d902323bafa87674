#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/bundle/Hash128.h"
#include "engine/core/describe/Type.h"

namespace Vorn {

/// What a content server offers. It travels as JSON, the one asset of a bundle. Names are found in any case.
struct BundleManifest {
    static constexpr std::string_view AssetName = "assetbundlemanifest";

    struct Entry {
        static void Describe(Type<Entry>& type);

        std::string name;  ///< What follows a dot is a variant.
        std::string hash;
        std::vector<std::string> dependencies;
    };

    static void Describe(Type<BundleManifest>& type);
    /// Throws DataError.
    static BundleManifest FromBundle(std::string_view zipFile);

    std::vector<std::string> GetAllAssetBundles() const;
    /// No hash, and no dependencies, for a name that it does not list.
    Hash128 GetAssetBundleHash(std::string_view name) const;
    /// Those of its dependencies included, each once, in lower case.
    std::vector<std::string> GetAllDependencies(std::string_view name) const;

    std::vector<Entry> bundles;

private:
    const Entry* Find(std::string_view name) const;
};

}  // namespace Vorn
