#pragma once

#include <filesystem>

#include "engine/image/Bitmap.h"

namespace Vorn {

/// Reads a PNG or JPEG file from outside the game. Throws a DataError that names the file, but not its folder, so that
/// it can be shown. Safe on any thread.
Bitmap ReadPicture(const std::filesystem::path& file);

}  // namespace Vorn
