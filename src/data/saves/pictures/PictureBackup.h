#pragma once

#include <filesystem>

namespace Vorn {

/// Puts a picture file back as it was, or removes one that was not there, unless Commit is called. Make one before
/// writing a picture and commit it once the record that names the picture is saved. It needs no room on the disk.
class PictureBackup {
public:
    explicit PictureBackup(std::filesystem::path picture);
    ~PictureBackup();
    PictureBackup(const PictureBackup&) = delete;
    PictureBackup& operator=(const PictureBackup&) = delete;

    /// The new picture stays.
    void Commit() { _committed = true; }

private:
    std::filesystem::path _picture;
    std::filesystem::path _backup;
    bool _existed = false;
    bool _backedUp = false;
    bool _committed = false;
};

}  // namespace Vorn
