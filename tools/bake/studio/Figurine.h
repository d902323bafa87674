#pragma once

#include "engine/core/Color.h"
#include "engine/image/Bitmap.h"

namespace Vorn {

/// Recolours a picture of a doll in the light and shade of one colour, as if she were a little statue of it: what shows
/// then is her pose and not what she wears, since a motion's picture stands for every doll that may take it.
Bitmap Figurine(const Bitmap& picture, Color colour);

}  // namespace Vorn
