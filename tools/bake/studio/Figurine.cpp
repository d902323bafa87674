#include "bake/studio/Figurine.h"

#include <algorithm>
#include <cmath>

namespace Vorn {
namespace {

/// How light a pixel looks, from 0 to 1.
float Lightness(Pixel pixel) { return (0.3F * pixel.r + 0.59F * pixel.g + 0.11F * pixel.b) / 255; }

std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255));
}

}  // namespace

Bitmap Figurine(const Bitmap& picture, Color colour) {
    // The outlines, the eyes and the shaded side fall towards ink, and only the lit skin comes near white, so that the
    // figure stands out on a white cell.
    const Color ink{0.29F, 0.21F, 0.28F}, shade = Lerp(colour, ink, 0.75F), light = Lerp(colour, Color::White(), 0.2F);
    Bitmap figurine = picture;
    for (Pixel& pixel : figurine.Pixels()) {
        if (pixel.a == 0) continue;
        // Skin is the lightest of her colours, so it alone stays pale and hair and clothes stand out from it.
        const float t = std::pow(std::clamp((Lightness(pixel) - 0.3F) / 0.62F, 0.0F, 1.0F), 2.2F);
        const Color tone = t < 0.5F ? Lerp(shade, colour, t * 2) : Lerp(colour, light, t * 2 - 1);
        pixel = {Channel(tone.r), Channel(tone.g), Channel(tone.b), pixel.a};
    }
    return figurine;
}

}  // namespace Vorn
