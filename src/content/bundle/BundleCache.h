#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "content/bundle/AssetBundle.h"

namespace Vorn {

/// The folder of downloaded bundles, each a file under its name in lower case. Names come from outside, so one that
/// would leave the folder names no file. Safe on any thread.
class BundleCache {
public:
    /// Makes the folder when it is missing.
    explicit BundleCache(const std::filesystem::path& dataFolder);

    /// Throws DataError for a name that would leave the folder.
    static void CheckName(std::string_view name);

    bool Has(std::string_view name) const;
    /// Null when it is missing or damaged.
    std::shared_ptr<AssetBundle> Open(std::string_view name) const;
    /// Takes only a sound bundle, and only whole. Otherwise it throws std::runtime_error and the old file is untouched.
    void Store(std::string_view name, std::string_view bytes) const;
    void Delete(std::string_view name) const;

private:
    std::filesystem::path FileOf(std::string_view name) const;

    std::filesystem::path _forder;
};

}  // namespace Vorn
