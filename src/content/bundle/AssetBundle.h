#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

#include "framework/resources/BundleSource.h"

namespace Vorn {

/// A content bundle: a zip file, unpacked and checked whole when it is opened.
class AssetBundle final : public ResourceBundle {
public:
    /// The most that a bundle may hold, packed or unpacked.
    static constexpr std::size_t MaxBytes = std::size_t{64} << 20;
    /// The most entries that a bundle may hold. The game's largest has a few dozen, and each costs time at every start.
    static constexpr std::size_t MaxEntries = 10'000;

    /// Throws DataError for anything but a sound zip file of a sane size. Safe on any thread.
    explicit AssetBundle(std::string_view zipFile);
    /// Null when the file is missing, and with a warning when it is damaged.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);

    std::vector<std::string> AssetNames() const override;
    std::optional<AssetFile> Read(const std::string& assetPath) const override;

private:
    std::vector<AssetFile> _assets;
};

}  // namespace Vorn
