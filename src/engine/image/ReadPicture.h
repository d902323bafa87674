#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/image/Bitmap.h"

namespace Vorn {

/// The largest picture file that is read, which is far more than the largest photo that the decoders take needs.
constexpr std::int64_t LargestPictureFile = 64 << 20;

/// Reads a PNG or JPEG file from outside the game. A file is judged before it is read: only a regular file of at most
/// LargestPictureFile bytes is, so a pipe or a device never holds it up. Throws a DataError that names the file, but
/// not its folder, so that it can be shown; it throws nothing else. Safe on any thread.
Bitmap ReadPicture(const std::filesystem::path& file);

}  // namespace Vorn
