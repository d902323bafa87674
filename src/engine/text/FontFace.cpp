#include "engine/text/FontFace.h"

#include <algorithm>
#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace Vorn {
namespace {

FT_F26Dot6 Fixed(float pixels) { return std::lround(pixels * 64); }

void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, Fixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

}  // namespace

FontFace::FontFace(FT_LibraryRec_* library, const std::string& file, int index, std::uint32_t id) : _id(id) {
    FT_Face outlines = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &outlines) != 0) throw DataError(file + ": not a usable font");
    _outlines.reset(outlines, FT_Done_Face);

    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
    _shaper.reset(hb_font_create(face), hb_font_destroy);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

bool FontFace::Has(char32_t character) const { return FT_Get_Char_Index(_outlines.get(), character) != 0; }

void FontFace::Shape(std::string_view text, std::size_t start, std::size_t length, const std::string& language,
                     std::vector<FontLibrary::ShapedGlyph>& glyphs) const {
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), static_cast<unsigned>(start),
                       static_cast<int>(length));
    hb_buffer_set_language(buffer.get(), hb_language_from_string(language.c_str(), -1));
    hb_buffer_guess_segment_properties(buffer.get());
    // A caret must be able to stand between an f and an i.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_shaper.get(), buffer.get(), &noLigatures, 1);

    // Lines are laid out left to right, so a run that reads the other way is kept as one cluster.
    const bool oneCluster = hb_buffer_get_direction(buffer.get()) == HB_DIRECTION_RTL;
    const float em = static_cast<float>(hb_face_get_upem(hb_font_get_face(_shaper.get())));
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({.id = {_id, infos[i].codepoint},
                          .byte = oneCluster ? start : infos[i].cluster,
                          .offset = Vec2(places[i].x_offset, places[i].y_offset) / em,
                          .advance = static_cast<float>(places[i].x_advance) / em});
    }
}

GlyphImage FontFace::Rasterize(std::uint32_t glyph, float pixelSize, float grow) const {
    FT_Face face = _outlines.get();
    FT_Glyph shape = nullptr;
    if (FT_Set_Char_Size(face, 0, Fixed(pixelSize), 72, 72) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    if (grow > 0) Grow(shape, grow);

    GlyphImage image;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
        const FT_Bitmap& bitmap = drawn->bitmap;
        image = {Int2(bitmap.width, bitmap.rows), {drawn->left, drawn->top}};
        for (std::ptrdiff_t row = 0; row < image.size.y; ++row) {
            const std::uint8_t* first = bitmap.buffer + row * bitmap.pitch;
            image.coverage.insert(image.coverage.end(), first, first + bitmap.width);
        }
    }
    FT_Done_Glyph(shape);
    return image;
}

}  // namespace Vorn
