#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Vorn {

/// One platform's folder of a content server. The same input always gives the same bytes.
struct ContentPack {
    /// Bytes by relative path.
    using FileSet = std::map<std::string, std::string>;

    struct Bundle {
        std::string name;
        FileSet assets;  ///< By the names that ResourceLoad is asked for.
        std::vector<std::string> dependencies;
    };

    /// The game's three bundles, from its baked resources. These throw std::runtime_error.
    static std::vector<Bundle> GameBundles(const std::filesystem::path& resources);
    static std::string Zip(const FileSet& entries);

    /// The preference table, the manifest, the size list and the bundles.
    FileSet Files() const;
    /// Brings the live and the test path below `server` up to date, and gives the number of files that it wrote.
    int WriteTo(const std::filesystem::path& server) const;

    std::string platform = "Linux";
    std::string preferences;
    std::vector<Bundle> bundles;
};

}  // namespace Vorn
