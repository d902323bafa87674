/*
 * Turns baked resources into the files of one platform folder. GameBundles reads the assets from
 * disk, Files zips each bundle and lists it in a manifest and a size list, and WriteTo brings two
 * server paths in line with the result. Sorted maps and a fixed entry date keep directory order
 * and the wall clock out of the bytes, so WriteTo can compare contents to find what changed.
 */
#include "pack/ContentPack.h"

#include <memory>

#include <xxhash.h>
#include <zip.h>

#include "content/AssetBundleManager.h"
#include "content/AssetBundleUtility.h"
#include "data/authored/ScriptableObjectUtility.h"
#include "data/tables/CSVDataManager.h"
#include "data/tables/lookups/AppRecommendUtility.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "framework/extensions/TextExtensions.h"
#include "framework/resources/ResourceLoad.h"

namespace Vorn {
namespace {

using TextExtensions::ToLower;

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot make a zip file");
}

void AddEntry(zip_t* archive, const std::string& name, const std::string& bytes) {
    // A DOS date holds the day in bits 0 to 4, the month in bits 5 to 8 and the years since 1980
    // above them, so this is 33: day 1, month 1, year 0.
    constexpr zip_uint16_t FirstOfJanuary1980 = 1 << 5 | 1;
    // The source borrows `bytes` without copying, and libzip reads them only in zip_close, so the
    // caller must keep them alive and unchanged until then.
    const zip_int64_t index = zip_file_add(archive, name.c_str(),
                                           zip_source_buffer(archive, bytes.data(), bytes.size(), 0), ZIP_FL_ENC_UTF_8);
    Check(index >= 0 && zip_file_set_dostime(archive, index, 0, FirstOfJanuary1980, 0) == 0);
}

std::string Contents(zip_source_t* source) {
    zip_stat_t stat;
    Check(zip_source_stat(source, &stat) == 0 && zip_source_open(source) == 0);
    std::string bytes(stat.size, '\0');
    Check(zip_source_read(source, bytes.data(), bytes.size()) == std::ssize(bytes) && zip_source_close(source) == 0);
    return bytes;
}

std::string HashOf(const std::string& bytes) {
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    return Hash128{hash.high64, hash.low64}.ToString();
}

template <class Record>
std::string AsJson(const Record& record) {
    return Json::Write(ToValue(record), Json::Layout::Indented);
}

}  // namespace

std::vector<ContentPack::Bundle> ContentPack::GameBundles(const std::filesystem::path& resources) {
    std::vector<Bundle> bundles;
    for (const std::string_view folder :
         {CSVDataManager::CSV_BUNDLE_PATH, ScriptableObjectUtility::ScriptableObjectResourcePath,
          AppRecommendUtility::AppRecommendThumbnailFolder}) {
        // Added before the folder is looked for, so a missing folder still yields a bundle, with
        // no assets.
        Bundle& bundle = bundles.emplace_back(Bundle{ToLower(folder)});
        if (!exists(resources / folder)) continue;
        for (const auto& file : std::filesystem::recursive_directory_iterator(resources / folder)) {
            if (!file.is_regular_file()) continue;
            // Relative to `resources`, not to the bundle's folder: `baked/a/b.csv` below `baked`
            // becomes `a/b.csv`, with forward slashes on every platform.
            bundle.assets[file.path().lexically_relative(resources).generic_string()] = AssetFile(file.path()).Bytes();
        }
    }
    return bundles;
}

std::string ContentPack::Zip(const FileSet& entries) {
    // The library writes no archive of no entries, which is just its closing record.
    if (entries.empty()) return "PK\5\6" + std::string(18, '\0');

    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    Check(archive);
    // A successful open hands our reference to the archive, which drops it on closing. This second
    // one keeps the buffer alive for Contents, and `memory` releases it.
    zip_source_keep(memory.get());
    for (const auto& [name, bytes] : entries) AddEntry(archive, name, bytes);
    Check(zip_close(archive) == 0);
    return Contents(memory.get());
}

ContentPack::FileSet ContentPack::Files() const {
    FileSet files{{std::string(AssetBundleManager::_preferenceDataFileName), preferences}};
    BundleManifest manifest;
    BundleFileInfo sizes;
    for (const Bundle& bundle : bundles) {
        FileSet entries;
        for (const auto& [name, bytes] : bundle.assets) {
            entries[ToLower(std::string(ResourceLoad::BundleAssetPrefix) + name)] = bytes;
        }
        const std::string& zip = files[ToLower(bundle.name)] = Zip(entries);
        manifest.bundles.push_back({bundle.name, HashOf(zip), bundle.dependencies});
        sizes._bundleFileinfoList.push_back({ToLower(bundle.name), std::ssize(zip)});
    }
    // Zipped after the loop, once every bundle is listed. The entry is named after the platform,
    // so WriteTo puts it at `Linux/Linux` by default.
    files[platform] = Zip({{std::string(BundleManifest::AssetName), AsJson(manifest)}});
    files[std::string(AssetBundleInfo::_fileSizePath)] = AsJson(sizes);
    return files;
}

int ContentPack::WriteTo(const std::filesystem::path& server) const {
    int written = 0;
    for (const auto& [name, bytes] : Files()) {
        for (const std::string_view path : {AssetBundleUtility::LiveFolder, AssetBundleUtility::TestFolder}) {
            const std::filesystem::path file = server / path / platform / name;
            if (Files::Read(file) == bytes) continue;
            // Files written before a failure stay in place, and the next run skips those that
            // still match.
            if (!Files::Write(file, bytes)) throw std::runtime_error("cannot write " + file.string());
            ++written;
        }
    }
    return written;
}

}  // namespace Vorn
