#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FontLibrary.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace Vorn {

/// One open face of a font file.
class FontFace {
public:
    /// Throws DataError.
    FontFace(FT_LibraryRec_* library, const std::string& file, int index, std::uint32_t id);

    bool Has(char32_t character) const;
    /// Whether its glyphs are coloured pictures.
    bool IsColour() const { return _colour; }
    /// Appends the glyphs of `length` bytes from `start`; the rest of the text is their context.
    void Shape(std::string_view text, std::size_t start, std::size_t length, const std::string& language,
               std::vector<FontLibrary::ShapedGlyph>& glyphs) const;
    /// A colour glyph comes in colour, or, when it is to grow, as the coverage of its silhouette.
    GlyphImage Rasterize(std::uint32_t glyph, float pixelSize, float grow) const;

private:
    GlyphImage RasterizeColour(std::uint32_t glyph, float pixelSize, float grow) const;

    std::uint32_t _id;
    bool _colour = false;
    std::shared_ptr<FT_FaceRec_> _outlines;
    std::shared_ptr<hb_font_t> _shaper;
};

}  // namespace Vorn
