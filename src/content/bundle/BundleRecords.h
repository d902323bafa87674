#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/describe/Type.h"

namespace Vorn {

/// Which version of each bundle is in the cache, in the order of their first download.
struct BundleHash {
    struct Entry {
        static void Describe(Type<Entry>& type);

        std::string _bundleName;
        std::string _bundleHash;
    };

    static void Describe(Type<BundleHash>& type);

    std::vector<Entry> _bundleHashInfo;
};

/// The server's list of its bundles' sizes, in bytes.
struct BundleFileInfo {
    struct Entry {
        static void Describe(Type<Entry>& type);

        std::string _bundlePath;
        std::int64_t _bundleSize = 0;
    };

    static void Describe(Type<BundleFileInfo>& type);

    bool FileValidCheck(std::string_view path, std::int64_t size) const;

    std::vector<Entry> _bundleFileinfoList;
};

}  // namespace Vorn
