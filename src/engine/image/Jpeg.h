#pragma once

#include <string>
#include <string_view>

#include "engine/image/Bitmap.h"

/// JPEG files. Safe on any thread.
namespace Vorn::Jpeg {

bool Matches(std::string_view bytes);
/// The picture, turned upright as its EXIF data says. Throws a DataError that names `file`, also when it is cut short.
Bitmap Decode(std::string_view bytes, const std::string& file);

}  // namespace Vorn::Jpeg
