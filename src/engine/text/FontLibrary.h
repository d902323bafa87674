#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/text/TextLayout.h"

namespace Vorn {

/// A glyph's picture, top row first.
struct GlyphImage {
    Int2 size;
    Int2 bearing;                        ///< From the pen to the top left corner, y up.
    std::vector<std::uint8_t> coverage;  ///< One byte a pixel.
    /// In place of the coverage, a colour glyph's pixels: red, green, blue and alpha, premultiplied.
    std::vector<std::uint8_t> colour;
};

/// The system's fonts: finds a face for every character, shapes text and draws glyphs. Faces open on first use.
class FontLibrary {
public:
    /// Distances are in ems.
    struct ShapedGlyph {
        GlyphId id;
        std::size_t byte;  ///< Where its cluster starts in the text.
        Vec2 offset;
        float advance;
    };

    static FontLibrary& Instance() { return Runtime::Get<FontLibrary>(); }
    FontLibrary();
    ~FontLibrary();

    /// A tag such as "ja" or "zh-tw". It picks among the regional forms of Han characters.
    void SetLanguage(std::string language);
    const std::string& Language() const;

    bool HasGlyph(const Font& font, char32_t character);
    /// Shapes one paragraph, left to right.
    std::vector<ShapedGlyph> Shape(std::string_view text, const Font& font);
    /// Unhinted, at `pixelSize` pixels to the em, its outline grown by `grow` pixels on every side.
    GlyphImage Rasterize(GlyphId glyph, float pixelSize, float grow = 0);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Vorn
