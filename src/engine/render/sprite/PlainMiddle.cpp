/*
 * Measures how far the colour at a picture's centre reaches outwards unbroken, ring by ring, and
 * tells whether a quad samples only from there.
 */
#include "engine/render/sprite/PlainMiddle.h"

#include <algorithm>

namespace Vorn {

PlainMiddle PlainMiddle::Of(const Bitmap& picture) {
    if (picture.IsEmpty()) return {};
    const Int2 size = picture.Size();
    const Pixel plain = picture.At(size.x / 2, size.y / 2);
    const auto isPlainRing = [&](int inset) {
        const Int2 last = size - 1 - inset;
        for (int y = inset; y <= last.y; ++y) {
            // Between the first and last rows only the two ends belong to the ring. The 1 keeps
            // the loop moving where the ring is one pixel wide.
            const int step = y == inset || y == last.y ? 1 : std::max(last.x - inset, 1);
            for (int x = inset; x <= last.x; x += step) {
                if (picture.At(x, y) != plain) return false;
            }
        }
        return true;
    };
    // For 5 by 5 pixels this is 3, so the first ring tested, at inset 2, is the centre pixel
    // alone.
    int inset = (std::min(size.x, size.y) + 1) / 2;
    if (plain.a != 255 || !isPlainRing(inset - 1)) return {};
    while (inset > 0 && isPlainRing(inset - 1)) --inset;
    // Filtering reaches half a pixel further.
    return {0.5F - (static_cast<float>(inset) + 0.5F) / Vec2(size),
            {plain.r / 255.0F, plain.g / 255.0F, plain.b / 255.0F, 1}};
}

// A negative reach fails every comparison, so without a plain middle the answer is false.
bool PlainMiddle::Holds(const Quad& quad) const {
    return std::ranges::all_of(
        quad.uvs, [this](Vec2 uv) { return std::abs(uv.x - 0.5F) <= reach.x && std::abs(uv.y - 0.5F) <= reach.y; });
}

}  // namespace Vorn
