#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/bundle/BundleRecords.h"
#include "content/bundle/Hash128.h"

namespace Vorn {

/// The cache's two records, which are plain JSON files in the data folder.
class AssetBundleInfo {
public:
    static constexpr std::string_view _filePath = "bundleInfo.data";
    static constexpr std::string_view _fileSizePath = "bundlefileInfo.data";

    /// Reads both.
    explicit AssetBundleInfo(const std::filesystem::path& dataFolder);

    /// A missing file changes nothing. One that cannot be read or parsed is deleted, and its record starts empty.
    void InitializeBundleInfo();
    void ReadBundleInfo();
    void ReadBundleSizeFile();

    const BundleHash& Hashes() const { return _bundleHash; }
    /// No hash for a name without an entry.
    Hash128 GetBundleHash(std::string_view name) const;
    /// Records and saves. When the save fails the record is as it was.
    bool SetBundleInfo(const std::string& name, Hash128 hash);
    /// In memory only. False when there was no such entry.
    bool RemoveBundleInfo(std::string_view name);
    /// An empty record is never written.
    bool SaveBundleHashInfo() const;

    const BundleFileInfo& Sizes() const { return _bundleFileinfo; }
    /// In bytes; 0 for a name without an entry.
    std::int64_t GetBundleFileSize(std::string_view name) const;
    std::int64_t GetBundleFileSize(const std::vector<std::string>& names) const;
    /// In memory only.
    void SetBundleFileInfo(const std::string& name, std::int64_t size);
    bool SaveBundleFileInfo() const;
    /// Stores the server's list as it came, and reads it. False when it could not be written.
    bool ReplaceBundleSizeFile(std::string_view bytes);

private:
    std::filesystem::path _fullPath;
    std::filesystem::path _sizePath;
    BundleHash _bundleHash;
    BundleFileInfo _bundleFileinfo;
};

}  // namespace Vorn
