/*
 * Ties the members of the two records to the names they carry as data, and looks up a path and
 * size together. The quoted names must match those in existing files.
 */
#include "content/bundle/BundleRecords.h"

#include <algorithm>

namespace Vorn {

void BundleHash::Entry::Describe(Type<Entry>& type) {
    type.Field("_bundleName", &Entry::_bundleName).Field("_bundleHash", &Entry::_bundleHash);
}

void BundleHash::Describe(Type<BundleHash>& type) { type.Field("_bundleHashInfo", &BundleHash::_bundleHashInfo); }

void BundleFileInfo::Entry::Describe(Type<Entry>& type) {
    type.Field("_bundlePath", &Entry::_bundlePath).Field("_bundleSize", &Entry::_bundleSize);
}

void BundleFileInfo::Describe(Type<BundleFileInfo>& type) {
    type.Field("_bundleFileinfoList", &BundleFileInfo::_bundleFileinfoList);
}

bool BundleFileInfo::FileValidCheck(std::string_view path, std::int64_t size) const {
    // Both must match within one entry, and the path is compared with its case.
    return std::ranges::any_of(_bundleFileinfoList, [&](const Entry& entry) {
        return entry._bundlePath == path && entry._bundleSize == size;
    });
}

}  // namespace Vorn
