/*
 * Unpacks a zip archive held in memory into a list of assets, so that later reads are lookups in
 * that list and no longer need the archive. The constructor checks the entry count, then each
 * entry's stated size, and only then lets Unpack allocate and read it. A failed check throws
 * DataError, which LoadFromFile turns into a warning and a null pointer.
 */
#include "content/bundle/AssetBundle.h"

#include <algorithm>

#include <zip.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"

namespace Vorn {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive OpenArchive(std::string_view bytes) {
    // The library would take no bytes at all for an archive of no entries.
    zip_source_t* source = bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    // The library borrows the buffer, so the bytes must outlive the archive.
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    if (archive) return archive;
    // A successful open hands the source to the archive, but a failed one leaves it with the
    // caller.
    zip_source_free(source);
    throw DataError("Not a bundle");
}

std::string Unpack(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    // Takes the stated size on trust, so the caller must have bounded it already.
    std::string bytes(entry.size, '\0');
    // The checksum is compared only by a read that meets the end, which also finds out a size that was a lie.
    char beyond = 0;
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        throw DataError("Damaged bundle");
    }
    return bytes;
}

}  // namespace

AssetBundle::AssetBundle(std::string_view zipFile) {
    const Archive archive = OpenArchive(zipFile);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > static_cast<zip_int64_t>(MaxEntries)) throw DataError("Overcrowded bundle");
    _assets.reserve(static_cast<std::size_t>(count));
    std::size_t room = MaxBytes;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), index, 0, &entry) != 0 || !entry.name) throw DataError("Damaged bundle");
        // One budget serves the whole bundle: after an entry of 40 MiB, 24 of the 64 are left and
        // one of 30 is refused. Comparing before subtracting keeps the unsigned room from
        // wrapping.
        if (entry.size > room) throw DataError("Oversized bundle");
        room -= entry.size;
        _assets.emplace_back(entry.name, Unpack(archive.get(), entry));
    }
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
    try {
        if (const auto bytes = Files::Read(file)) return std::make_shared<AssetBundle>(*bytes);
    } catch (const DataError& error) {
        Log::Warning("{}: {}", file.string(), error.what());
    }
    return nullptr;
}

std::vector<std::string> AssetBundle::AssetNames() const {
    std::vector<std::string> names;
    for (const AssetFile& asset : _assets) names.push_back(asset.Name());
    return names;
}

std::optional<AssetFile> AssetBundle::Read(const std::string& assetPath) const {
    // The name must match exactly, case included, and the first match wins.
    const auto found = std::ranges::find(_assets, assetPath, &AssetFile::Name);
    return found == _assets.end() ? std::nullopt : std::optional(*found);
}

}  // namespace Vorn
