#include "data/saves/pictures/PictureBackup.h"

#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Vorn {

namespace fs = std::filesystem;

PictureBackup::PictureBackup(fs::path picture)
    : _picture(std::move(picture)), _backup(_picture.parent_path() / ("." + _picture.filename().string() + ".old")) {
    std::error_code error;
    _existed = fs::symlink_status(_picture, error).type() != fs::file_type::not_found;
    if (!_existed) return;

    // A write replaces the picture's name and leaves its old content to this second name.
    Files::Remove(_backup);
    fs::create_hard_link(_picture, _backup, error);
    if (error) fs::copy_file(_picture, _backup, error);
    _backedUp = !error;
}

PictureBackup::~PictureBackup() {
    std::error_code error;
    if (!_committed && !_existed) Files::Remove(_picture);
    if (!_committed && _backedUp) fs::rename(_backup, _picture, error);
    if (error) {
        Log::Warning("cannot put {} back: {}", _picture.string(), error.message());
    } else {
        // Renaming leaves both names when the picture was never replaced.
        Files::Remove(_backup);
    }
}

}  // namespace Vorn
