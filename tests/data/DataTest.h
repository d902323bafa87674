#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "data/saves/OffLineDataManager.h"
#include "framework/resources/BundleSource.h"
#include "support/device/DeviceTest.h"

namespace Vorn {

/// A content cache that holds what the test puts into it, all in one bundle.
class FakeCache final : public BundleSource, public ResourceBundle, public std::enable_shared_from_this<FakeCache> {
public:
    std::vector<std::string> AssetNames() const override { return {}; }
    std::optional<AssetFile> Read(const std::string& assetPath) const override;

    std::string GetRemapVariantName(const std::string& name) const override { return name; }
    Bundle Open(const std::string& name) override { return IsCached(name) ? shared_from_this() : nullptr; }
    void OpenAsync(const std::string& name, std::function<void(Bundle)> opened) override { opened(Open(name)); }
    bool IsCached(const std::string& name) const override { return bundles.contains(name); }
    void ClearAssetBundle(const std::string&, bool) override {}
    void DeleteCachingData(const std::string&) override {}
    std::int64_t GetBundleFileSize(const std::string&) const override { return 0; }

    std::set<std::string> bundles{"csvdata"};
    std::map<std::string, std::string> assets;  ///< By name in lower case, without the prefix.
};

/// The data as the game's start-up leaves it, on 2027-01-05 at 10:00, with the tables that the test writes.
class DataTest : public DeviceTest {
protected:
    /// Starts the Runtime anew and loads tables, options and records.
    void Start();

    /// The type row is made from the header.
    static std::string Table(const std::string& header, const std::vector<std::string>& rows);
    void WriteTable(const std::string& name, const std::string& header, const std::vector<std::string>& rows) const;
    /// Adds a built-in picture that its width tells apart.
    void WritePicture(const std::string& path, int width) const;
    /// 0 for no picture.
    static int Width(const Asset<Sprite>& sprite) { return sprite ? sprite->PixelSize().x : 0; }

    template <class Row>
    static std::vector<int> Indexes(const std::vector<const Row*>& rows) {
        std::vector<int> indexes;
        for (const Row* row : rows) indexes.push_back(row->Index);
        return indexes;
    }

    static OffLineDataManager& Saves() { return OffLineDataManager::Instance(); }
    std::filesystem::path SaveFile(const std::string& name) const { return DataFolder() / "Data" / name; }
    /// Encrypts the text into a save file.
    void WriteSave(const std::string& name, std::string_view json) const;

    std::shared_ptr<FakeCache> cache = std::make_shared<FakeCache>();
};

}  // namespace Vorn
