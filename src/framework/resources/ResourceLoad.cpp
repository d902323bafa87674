/*
 * Reads assets out of downloaded bundles and formats bundle sizes for display. Everything goes
 * through the BundleSource registered with the Runtime, and without one the reads find nothing and
 * the sizes are 0. The templates in the header pass in a decoder, which ReadAsset calls with the
 * raw file, so the typed work stays out of this code.
 */
#include "framework/resources/ResourceLoad.h"

#include "engine/core/Log.h"
#include "framework/extensions/TextExtensions.h"
#include "framework/resources/BundleSource.h"
#include "framework/util/CommonUtility.h"

namespace Vorn::ResourceLoad {

namespace {

constexpr std::int64_t Kibibyte = 1024;
constexpr std::int64_t Mebibyte = 1024 * Kibibyte;
constexpr std::int64_t Gibibyte = 1024 * Mebibyte;

BundleSource* Source() { return Runtime::Find<BundleSource>(); }

// The source is dereferenced without a check, so callers test Source() first.
std::string StoredName(const std::string& bundleName) {
    return TextExtensions::ToLower(Source()->GetRemapVariantName(bundleName));
}

// An empty name picks the first stored path; otherwise the prefix and name are joined and lowered
// to match the bundle's paths.
void ReadAsset(const ResourceBundle& bundle, std::string_view assetName, const Detail::FileUser& decode) {
    const std::vector<std::string> paths =
        assetName.empty() ? bundle.AssetNames()
                          : std::vector{TextExtensions::ToLower(std::string(BundleAssetPrefix).append(assetName))};
    // Only a bundle without assets, asked for its first one, gets here with no path.
    if (paths.empty()) return;
    // This covers the decoder as well as the read, so a DataError from either leaves the caller's
    // asset null.
    try {
        if (const auto file = bundle.Read(paths.front())) decode(*file);
    } catch (const DataError& error) {
        Log::Warning("A downloaded asset is damaged: {}", error.what());
    }
}

/// With up to two decimals; a half is rounded up.
std::string InUnits(std::int64_t count, std::int64_t unit, std::string_view name) {
    // Splitting off the whole units first keeps count * 100 from overflowing. For 1536 bytes in KB
    // this is 100 + (51200 + 512) / 1024 = 150, shown as 1.5.
    const std::int64_t hundredths = count / unit * 100 + (count % unit * 100 + unit / 2) / unit;
    return fmt::format("{} {}", static_cast<double>(hundredths) / 100, name);
}

}  // namespace

void Detail::ReadFromBundle(const std::string& bundleName, std::string_view assetName, const FileUser& decode) {
    if (const auto bundle = Source() ? Source()->Open(StoredName(bundleName)) : nullptr)
        ReadAsset(*bundle, assetName, decode);
}

void Detail::ReadFromBundleAsync(const std::string& bundleName, std::string assetName, FileUser decode, Action done) {
    if (!Source()) return done();
    Source()->OpenAsync(StoredName(bundleName), [assetName, decode, done](BundleSource::Bundle bundle) {
        if (!bundle) return done();
        // The captured shared pointer keeps the bundle alive until the asset has been read.
        CommonUtility::Invoke([bundle, assetName, decode, done] {
            ReadAsset(*bundle, assetName, decode);
            // This runs for a missing or damaged asset too, since ReadAsset returns normally from
            // both.
            done();
        });
    });
}

void OpenBundle(const std::string& bundleName) {
    if (Source()) Source()->Open(StoredName(bundleName));
}

bool IsCached(const std::string& bundleName) { return Source() && Source()->IsCached(StoredName(bundleName)); }

void ClearBundle(const std::string& bundleName, bool unloadAllLoadedObjects) {
    if (Source()) Source()->ClearAssetBundle(bundleName, unloadAllLoadedObjects);
}

void DeleteCachingData(const std::string& bundleName) {
    if (Source()) Source()->DeleteCachingData(bundleName);
}

std::int64_t GetFileSize(const std::string& bundleName) {
    return Source() ? Source()->GetBundleFileSize(bundleName) : 0;
}

std::int64_t GetFileSize(const std::vector<std::string>& bundleNames) {
    std::int64_t sum = 0;
    // A name listed twice is counted twice.
    for (const std::string& name : bundleNames) sum += GetFileSize(name);
    return sum;
}

std::string GetFileSize(std::int64_t count) {
    if (count >= Gibibyte) return InUnits(count, Gibibyte, "GB");
    if (count >= Mebibyte) return InUnits(count, Mebibyte, "MB");
    if (count >= Kibibyte) return InUnits(count, Kibibyte, "KB");
    // A negative count is shown as 0 Bytes.
    return fmt::format("{} Bytes", std::max<std::int64_t>(count, 0));
}

std::string GetBundleFileSize(const std::vector<std::string>& bundleNames) {
    return GetFileSize(GetFileSize(bundleNames));
}

// The division drops the remainder, so 5.5 MiB gives 5.
std::int64_t GetMBSize(std::int64_t size) { return size / Mebibyte; }
// Bytes are summed before dividing: two bundles of 600 KiB give 1, not 0.
std::int64_t GetMBSize(const std::vector<std::string>& bundleNames) { return GetMBSize(GetFileSize(bundleNames)); }

}  // namespace Vorn::ResourceLoad
