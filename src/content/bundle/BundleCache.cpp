/*
 * Keeps bundles as files in one folder and maps names to paths in it. FileOf checks nothing
 * itself, so each caller first passes the name through StaysInside. For a refused name Has and
 * Open act as if it were missing, Delete logs a warning and Store throws.
 */
#include "content/bundle/BundleCache.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "framework/extensions/TextExtensions.h"

namespace Vorn {
namespace {

bool StaysInside(std::string_view name) {
    // The length of 2 is needed because the set contains a zero byte, at which a plain literal
    // would end.
    if (name.empty() || name.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
    const std::filesystem::path path(name);
    // "a/b" passes, while "/a", "a/../b" and "a/" do not; the last one ends in an empty step.
    return !path.has_root_path() &&
           std::ranges::none_of(path, [](const auto& step) { return step.empty() || step == "." || step == ".."; });
}

}  // namespace

BundleCache::BundleCache(const std::filesystem::path& dataFolder) : _forder(dataFolder / "Bundle") {
    std::error_code ignored;  // The first Store reports it.
    create_directories(_forder, ignored);
}

void BundleCache::CheckName(std::string_view name) {
    if (!StaysInside(name)) throw DataError("Unsafe bundle name");
}

bool BundleCache::Has(std::string_view name) const {
    std::error_code ignored;
    return StaysInside(name) && is_regular_file(FileOf(name), ignored);
}

std::shared_ptr<AssetBundle> BundleCache::Open(std::string_view name) const {
    return Has(name) ? AssetBundle::LoadFromFile(FileOf(name)) : nullptr;
}

void BundleCache::Store(std::string_view name, std::string_view bytes) const {
    CheckName(name);
    // Built only for its checks, which throw before the old file is touched.
    const AssetBundle sound(bytes);
    if (!Files::Write(FileOf(name), bytes)) throw std::runtime_error("Cannot write the bundle");
}

void BundleCache::Delete(std::string_view name) const {
    if (!StaysInside(name)) return Log::Warning("Unsafe bundle name {}", name);
    if (Has(name) && !Files::Remove(FileOf(name))) Log::Warning("cannot delete {}", FileOf(name).string());
}

std::filesystem::path BundleCache::FileOf(std::string_view name) const {
    return _forder / TextExtensions::ToLower(name);
}

}  // namespace Vorn
