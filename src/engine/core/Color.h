#pragma once

#include <optional>
#include <string_view>

namespace Vorn {

/// An sRGB colour with straight alpha, each channel from 0 to 1. White unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    /// Equal within rounding: the squared differences sum to less than 1e-10.
    bool operator==(const Color& other) const;
};

Color Lerp(Color from, Color to, float t);

}  // namespace Vorn
