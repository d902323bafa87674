/*
 * Builds the world that the data tests run in. Start restarts the runtime and loads tables,
 * options and saves, while the Write helpers put down the files that such a load reads. What a
 * test writes therefore counts only from the next Start. FakeCache answers reads of downloaded
 * content from an in-memory map.
 */
#include "DataTest.h"

#include "data/OptionDataManager.h"
#include "data/csv/CSVConverter.h"
#include "data/saves/EncryptionUtility.h"
#include "data/tables/CSVDataManager.h"
#include "engine/image/Png.h"
#include "framework/extensions/TextExtensions.h"
#include "framework/resources/ResourceLoad.h"
#include "framework/util/TimeUtility.h"

namespace Vorn {

std::optional<AssetFile> FakeCache::Read(const std::string& assetPath) const {
    // The keys of assets lack the bundle prefix, so it is cut off first. A path shorter than the
    // prefix makes substr throw.
    const auto found = assets.find(assetPath.substr(ResourceLoad::BundleAssetPrefix.size()));
    return found == assets.end() ? std::nullopt : std::optional(AssetFile(assetPath, found->second));
}

void DataTest::Start() {
    Restart();
    // Comes after the restart and before the bundle tables are loaded, so that the load finds this
    // cache.
    Runtime::Provide<BundleSource>(cache);
    CSVDataManager::Instance().DefaultLoadCSVData();
    OptionDataManager::Instance().LoadOptionData();
    Saves().LoadOffLineData();
    TimeUtility::InitTime();
    CSVDataManager::Instance().LoadBundleCSVData();
}

std::string DataTest::Table(const std::string& header, const std::vector<std::string>& rows) {
    std::string text = header;
    // The first column gets the line break that ends the header and later ones a comma, so
    // "Index,Parts" is followed by a line "any,'Enum(...)'".
    char separator = '\n';
    for (const std::string_view column : TextExtensions::Split(header, ',')) {
        text += std::exchange(separator, ',');
        text +=
            column == "Parts" ? "'Enum(Face,Eyes,EyesBrow,Mouth,Hair,Jacket,Pants,Shoes,Hand,Bag,Unused,Set)'" : "any";
    }
    for (const std::string& row : rows) text += "\n" + row;
    return text;
}

void DataTest::WriteTable(const std::string& name, const std::string& header,
                          const std::vector<std::string>& rows) const {
    WriteResource("CSVData/" + name + ".csv", Table(header, rows));
}

void DataTest::WritePicture(const std::string& path, int width) const {
    WriteResource(path + ".png", Png::Encode(Bitmap({width, 1})));
}

void DataTest::WriteSave(const std::string& name, std::string_view json) const {
    // A failed encryption throws here instead of leaving the test without its save.
    folder.Write(SaveFile(name), EncryptionUtility::EncryptData(json, EncryptType::File).value());
}

}  // namespace Vorn
