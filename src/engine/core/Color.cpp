/*
 * Parses, compares and blends colours channel by channel.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cmath>

namespace Vorn {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    // One digit is a share of 15, two are a share of 255: "#F80" gives 1, 8/15 and 0, and alpha
    // stays at 1 when left out.
    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned level = 0;
        // Stopping before the last digit means a character that is not hexadecimal, as in "1G".
        if (std::from_chars(first, first + digits, level, 16).ptr != first + digits) return std::nullopt;
        channels[i] = static_cast<float>(level) / (digits == 1 ? 15.F : 255.F);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

bool Color::operator==(const Color& other) const {
    const auto square = [](float value) { return value * value; };
    // One step of 255 in a single channel already gives about 1.5e-5, so 8-bit colours stay
    // distinct.
    return square(r - other.r) + square(g - other.g) + square(b - other.b) + square(a - other.a) < 9.9999994e-11F;
}

Color Lerp(Color from, Color to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

}  // namespace Vorn
