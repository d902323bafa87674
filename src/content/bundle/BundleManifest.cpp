/*
 * Takes a manifest out of a bundle and answers lookups of hashes and dependencies from its list.
 * FromBundle checks each entry's hash before it returns, so a later lookup of a listed name yields
 * a valid one as long as the list is unchanged. Lookups go through Find, which lowers both names
 * and scans the list.
 */
#include "content/bundle/BundleManifest.h"

#include <algorithm>

#include "content/bundle/AssetBundle.h"
#include "engine/core/Json.h"
#include "framework/extensions/TextExtensions.h"

namespace Vorn {

using TextExtensions::ToLower;

void BundleManifest::Entry::Describe(Type<Entry>& type) {
    type.Field("name", &Entry::name).Field("hash", &Entry::hash).Field("dependencies", &Entry::dependencies);
}

void BundleManifest::Describe(Type<BundleManifest>& type) { type.Field("bundles", &BundleManifest::bundles); }

BundleManifest BundleManifest::FromBundle(std::string_view zipFile) {
    const auto asset = AssetBundle(zipFile).Read(std::string(AssetName));
    if (!asset) throw DataError("The bundle holds no manifest");

    // Whatever a manifest gives no hash is deleted from the cache, so half a manifest must not pass for one.
    const Value json = Json::Parse(asset->Bytes(), asset->Name());
    if (!json["bundles"].IsList()) json.Fail("no list of bundles");
    BundleManifest manifest{FromValue<std::vector<Entry>>(json["bundles"], {.lenient = true})};
    for (const Entry& entry : manifest.bundles) {
        if (!Hash128::Parse(entry.hash).IsValid()) json.Fail(entry.name + " has no hash");
    }
    return manifest;
}

std::vector<std::string> BundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const Entry& entry : bundles) names.push_back(entry.name);
    return names;
}

Hash128 BundleManifest::GetAssetBundleHash(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? Hash128::Parse(entry->hash) : Hash128{};
}

std::vector<std::string> BundleManifest::GetAllDependencies(std::string_view name) const {
    // The list is both the queue and the record of what was seen, so circular dependencies come to
    // an end. If a needs B and c, and B needs c, it grows to a, b, c and the result is b, c.
    std::vector<std::string> reached{ToLower(name)};
    // Goes by index because push_back may move the elements.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const Entry* entry = Find(reached[next]);
        // An unlisted dependency stays in the result but leads no further.
        if (!entry) continue;
        for (const std::string& dependency : entry->dependencies) {
            if (std::ranges::count(reached, ToLower(dependency)) == 0) reached.push_back(ToLower(dependency));
        }
    }
    // Leaves out the first element, the bundle that was asked about.
    return {reached.begin() + 1, reached.end()};
}

const BundleManifest::Entry* BundleManifest::Find(std::string_view name) const {
    const auto found =
        std::ranges::find(bundles, ToLower(name), [](const Entry& entry) { return ToLower(entry.name); });
    // Points into the list, so it holds only until the list changes.
    return found == bundles.end() ? nullptr : &*found;
}

}  // namespace Vorn
