#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/Font.h"

namespace Vorn {

/// One glyph of one face of the FontLibrary.
struct GlyphId {
    std::uint32_t face = 0;
    std::uint32_t index = 0;
};

struct TextStyle {
    const Font* font = nullptr;  ///< Null for the default Font.
    float size = 24;             ///< The em, in the unit that the layout then has.
    float lineSpacing = 1;       ///< A factor on the height of a line.
    /// A paragraph that wraps is wrapped as narrowly as it can be into as many lines, and no worse breaks, so that
    /// its last line is not left with a word alone.
    bool balance = false;
};

/// UTF-8 text, shaped and broken into left-aligned lines. The origin is the top left corner and y points up, so every
/// baseline is negative. Invalid UTF-8 shows as replacement characters.
struct TextLayout {
    static constexpr float NoWrap = std::numeric_limits<float>::infinity();

    /// Lines end at line breaks, and where they would pass `wrapWidth`: between words, between the characters of
    /// scripts written without spaces, and inside a word only when it is wider than a whole line. Such a script's last
    /// line holds more than one character where the line before can spare one.
    static TextLayout Make(std::string_view text, const TextStyle& style, float wrapWidth = NoWrap);

    /// The layout at the largest size from `minSize` up to the style's that fits `box`, with whole words where that
    /// can be had; at `minSize` when none fits.
    static TextLayout Fit(std::string_view text, const TextStyle& style, float minSize, Vec2 box, bool wrap);

    struct Glyph {
        GlyphId id;
        Vec2 position;  ///< The pen, on the baseline.
    };
    /// A place where a caret can stand.
    struct Stop {
        std::size_t byte;
        float x;
    };
    struct Line {
        std::vector<Glyph> glyphs;
        std::vector<Stop> stops;  ///< From the line's start to its end; never empty.
        float width = 0;          ///< Without trailing spaces.
        float top = 0;
    };

    std::vector<Line> lines;  ///< Never empty.
    Vec2 size;
    float fontSize = 0;
    float lineHeight = 0;
    bool splitsAWord = false;
};

}  // namespace Vorn
