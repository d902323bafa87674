#pragma once

#include "engine/image/Bitmap.h"
#include "engine/render/Quad.h"

namespace Vorn {

/// The middle of a picture, as far as it is of one opaque colour. Panels and cards stretch theirs over much of the
/// screen, and a plain fill costs a fraction of a filtered and blended picture.
struct PlainMiddle {
    static PlainMiddle Of(const Bitmap& picture);

    /// Whether the quad shows nothing else of the picture.
    bool Holds(const Quad& quad) const;

    Vec2 reach{-1};  ///< From the centre, in texture coordinates; negative when there is none.
    Color color;
};

}  // namespace Vorn
