#include "data/saves/pictures/PictureBackup.h"

#include <utility>

#include "data/saves/pictures/PictureFiles.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Vorn {

namespace fs = std::filesystem;

PictureBackup::PictureBackup(fs::path picture)
    : _picture(std::move(picture)), _backup(_picture.parent_path() / ("." + _picture.filename().string() + ".old")) {
    std::error_code error;
    _existed = fs::symlink_status(_picture, error).type() != fs::file_type::not_found;
    if (!_existed) return;

    Files::Remove(_backup);
    _backedUp = PictureFiles::KeepAs(_picture, _backup);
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
