/*
 * Keeps bundle hashes and bundle sizes in two lists in memory, each backed by its own JSON file.
 * Construction reads both files, and lookups then scan the lists without touching the disk.
 * SetBundleInfo saves at once, while RemoveBundleInfo and SetBundleFileInfo need a save call after
 * them to reach the file.
 */
#include "content/bundle/AssetBundleInfo.h"

#include <algorithm>
#include <limits>

#include "engine/assets/AssetFile.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "framework/extensions/TextExtensions.h"

namespace Vorn {
namespace {

template <class Record>
void Read(const std::filesystem::path& file, Record& record) {
    if (std::error_code ignored; !exists(file, ignored)) return;
    try {
        // The record is assigned only after the whole text has been parsed and converted, so until
        // then it still holds its earlier contents.
        record = FromValue<Record>(Json::Parse(AssetFile(file).Bytes(), file.string()), {.lenient = true});
    } catch (const DataError& error) {
        Log::Warning("{}; the record starts empty", error.what());
        Files::Remove(file);
        // Clears what an earlier read may have left, so that memory agrees with the file just
        // deleted.
        record = {};
    }
}

template <class Record>
bool Write(const std::filesystem::path& file, const Record& record) {
    return Files::Write(file, Json::Write(ToValue(record), Json::Layout::Indented));
}

/// The entry with that name, appended when there is none.
template <class Entry>
Entry& EntryOf(std::vector<Entry>& entries, std::string Entry::*key, const std::string& name) {
    const auto found = std::ranges::find(entries, name, key);
    // Entry{name} fills the first member, so the key must be the first one declared in Entry.
    // Appending may move the list, which ends earlier references into it.
    return found != entries.end() ? *found : entries.emplace_back(Entry{name});
}

}  // namespace

AssetBundleInfo::AssetBundleInfo(const std::filesystem::path& dataFolder)
    : _fullPath(dataFolder / _filePath), _sizePath(dataFolder / _fileSizePath) {
    InitializeBundleInfo();
}

void AssetBundleInfo::InitializeBundleInfo() {
    ReadBundleInfo();
    ReadBundleSizeFile();
}

void AssetBundleInfo::ReadBundleInfo() { Read(_fullPath, _bundleHash); }
void AssetBundleInfo::ReadBundleSizeFile() { Read(_sizePath, _bundleFileinfo); }

Hash128 AssetBundleInfo::GetBundleHash(std::string_view name) const {
    const auto& entries = _bundleHash._bundleHashInfo;
    const auto found = std::ranges::find(entries, name, &BundleHash::Entry::_bundleName);
    // A stored text that is no hash gives the same result as a missing entry.
    return found == entries.end() ? Hash128{} : Hash128::Parse(found->_bundleHash);
}

bool AssetBundleInfo::SetBundleInfo(const std::string& name, Hash128 hash) {
    // The copy holds the whole list, so a failed save also takes back an entry that was newly
    // appended.
    BundleHash earlier = _bundleHash;
    EntryOf(_bundleHash._bundleHashInfo, &BundleHash::Entry::_bundleName, name)._bundleHash = hash.ToString();
    if (SaveBundleHashInfo()) return true;
    _bundleHash = std::move(earlier);
    return false;
}

bool AssetBundleInfo::RemoveBundleInfo(std::string_view name) {
    return std::erase_if(_bundleHash._bundleHashInfo, [name](auto& entry) { return entry._bundleName == name; }) > 0;
}

bool AssetBundleInfo::SaveBundleHashInfo() const {
    return _bundleHash._bundleHashInfo.empty() || Write(_fullPath, _bundleHash);
}

std::int64_t AssetBundleInfo::GetBundleFileSize(std::string_view name) const {
    // The list comes from outside, and sums of its figures must not overflow.
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max() >> 20;
    const auto& entries = _bundleFileinfo._bundleFileinfoList;
    const auto found = std::ranges::find(entries, TextExtensions::ToLower(name), &BundleFileInfo::Entry::_bundlePath);
    // A negative size counts as 0. The cap is 2^43 - 1, so even 2^20 names at the cap add up to
    // 2^63 - 2^20, which still fits.
    return found == entries.end() ? 0 : std::clamp<std::int64_t>(found->_bundleSize, 0, Largest);
}

std::int64_t AssetBundleInfo::GetBundleFileSize(const std::vector<std::string>& names) const {
    std::int64_t sum = 0;
    // A name given twice is counted twice.
    for (const std::string& name : names) sum += GetBundleFileSize(name);
    return sum;
}

void AssetBundleInfo::SetBundleFileInfo(const std::string& name, std::int64_t size) {
    EntryOf(_bundleFileinfo._bundleFileinfoList, &BundleFileInfo::Entry::_bundlePath, name)._bundleSize = size;
}

bool AssetBundleInfo::SaveBundleFileInfo() const { return Write(_sizePath, _bundleFileinfo); }

bool AssetBundleInfo::ReplaceBundleSizeFile(std::string_view bytes) {
    if (!Files::Write(_sizePath, bytes)) return false;
    // Reads back through the file, so a list that does not parse is deleted and leaves an empty
    // record; the result tells only of the write.
    ReadBundleSizeFile();
    return true;
}

}  // namespace Vorn
