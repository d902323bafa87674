#include "data/saves/pictures/PictureBackup.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "data/saves/pictures/PictureFiles.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Vorn {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Suffix = ".old";

/// What the record's file holds, in a few letters. FNV-1a, which is the same in every build, since the next start may
/// be of a newer one.
std::string Fingerprint(const fs::path& record) {
    if (record.empty()) return "free";
    std::error_code error;
    if (fs::symlink_status(record, error).type() == fs::file_type::not_found) return "none";
    const auto bytes = Files::Read(record);
    if (!bytes) return "unread";
    std::uint64_t hash = 14695981039346656037U;
    for (const char c : *bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211U;
    return fmt::format("{:016x}", hash);
}

fs::path BackupName(const fs::path& picture, std::string_view fingerprint) {
    return picture.parent_path() / fmt::format(".{}.{}{}", picture.filename().string(), fingerprint, Suffix);
}

/// The picture and fingerprint in a backup's name, or nothing for another file.
std::optional<std::pair<fs::path, std::string>> ReadBackupName(const fs::path& backup) {
    const std::string name = backup.filename();
    if (!name.starts_with('.') || !name.ends_with(Suffix)) return std::nullopt;
    const std::string inner = name.substr(1, name.size() - 1 - Suffix.size());
    const std::size_t dot = inner.rfind('.');
    if (dot == std::string::npos || dot == 0) return std::nullopt;
    return std::pair(backup.parent_path() / inner.substr(0, dot), inner.substr(dot + 1));
}

}  // namespace

PictureBackup::PictureBackup(fs::path picture) : _picture(std::move(picture)) {
    std::error_code error;
    _existed = fs::symlink_status(_picture, error).type() != fs::file_type::not_found;
    if (!_existed) return;

    _backup = BackupName(_picture, Fingerprint(PictureFiles::RecordOf(_picture)));
    Files::Remove(_backup);
    _backedUp = PictureFiles::KeepAs(_picture, _backup);
}

PictureBackup::~PictureBackup() {
    std::error_code error;
    if (!_committed && !_existed) Files::Remove(_picture);
    if (!_committed && _backedUp) fs::rename(_backup, _picture, error);
    if (error) {
        Log::Warning("cannot put {} back: {}", _picture.string(), error.message());
    } else if (_backedUp) {
        // Renaming leaves both names when the picture was never replaced.
        Files::Remove(_backup);
    }
}

void PictureBackup::Settle(const fs::path& anyPicture) {
    const fs::path record = PictureFiles::RecordOf(anyPicture);
    const std::string now = Fingerprint(record);
    if (now == "unread") return;  // The record will not load this time, and whatever it names stays as it is.

    std::vector<fs::path> backups;
    std::error_code error;
    for (fs::directory_iterator file(anyPicture.parent_path(), error); file != end(file); file.increment(error)) {
        if (file->path().extension() == Suffix) backups.push_back(*file);
    }
    for (const fs::path& backup : backups) {
        const auto kept = ReadBackupName(backup);
        if (!kept) continue;
        const fs::path owner = PictureFiles::RecordOf(kept->first);
        if (!owner.empty() && owner != record) continue;
        if (owner.empty() || kept->second != now) {
            Files::Remove(backup);
            continue;
        }
        fs::rename(backup, kept->first, error);
        if (error) {
            Log::Warning("cannot put {} back: {}", kept->first.string(), error.message());
        } else {
            Files::Remove(backup);  // Still there if the picture was never replaced.
            Log::Info("{} is as it was, since its record was not saved", kept->first.filename().string());
        }
    }
}

}  // namespace Vorn
