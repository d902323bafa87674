#pragma once

#include <filesystem>

namespace Vorn {

/// Puts a picture file back as it was, or removes one that was not there, unless Commit is called. Make one before
/// writing a picture and commit it once the record that names the picture is saved. It needs no room on the disk.
///
/// The old picture is kept under a name that carries a fingerprint of its record's file. When the game is killed
/// before the backup is done with, the next start's Settle tells by that fingerprint whether the record was replaced,
/// and so which picture belongs to the record that is there.
class PictureBackup {
public:
    explicit PictureBackup(std::filesystem::path picture);
    ~PictureBackup();
    PictureBackup(const PictureBackup&) = delete;
    PictureBackup& operator=(const PictureBackup&) = delete;

    /// The new picture stays.
    void Commit() { _committed = true; }

    /// Puts back the old pictures, named like `anyPicture`, whose record is still the one they were kept for, and
    /// removes the other backups. Call it before that record is loaded.
    static void Settle(const std::filesystem::path& anyPicture);

private:
    std::filesystem::path _picture;
    std::filesystem::path _backup;
    bool _existed = false;
    bool _backedUp = false;
    bool _committed = false;
};

}  // namespace Vorn
