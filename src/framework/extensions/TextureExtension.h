#pragma once

#include "engine/image/Bitmap.h"

namespace Vorn::TextureExtension {

enum class FilterMode { Nearest, Biliner, Average };

/// A resampled copy. Each new pixel samples the source where its lower left corner falls. An empty source or size
/// gives an empty picture.
Bitmap ResizeTexture(const Bitmap& source, int width, int height, FilterMode filter);

}  // namespace Vorn::TextureExtension
