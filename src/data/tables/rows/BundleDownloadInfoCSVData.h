#pragma once

#include <string>

#include "engine/core/describe/Type.h"

namespace Vorn {

/// A bundle that the content server asks to have downloaded.
struct BundleDownloadInfoCSVData {
    static void Describe(Type<BundleDownloadInfoCSVData>& type);

    int Index = 0;
    std::string DownloadBundleName;
};

}  // namespace Vorn
