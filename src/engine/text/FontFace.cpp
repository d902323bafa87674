/*
 * Opens one face of a font file twice, in HarfBuzz to turn text into placed glyphs and in FreeType
 * to draw them. Shape gives glyph numbers with sizes relative to the em, so its result holds for
 * any pixel size; Rasterize takes such a number and a size in pixels. Faces of pictures go through
 * RasterizeColour, which gives either colour or, for a grown glyph, a silhouette. Drawing sets the
 * size on the shared FreeType face each time, so no call relies on the size left by an earlier
 * one.
 */
#include "engine/text/FontFace.h"

#include <algorithm>
#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/image/Bitmap.h"

namespace Vorn {
namespace {

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_F26Dot6 Fixed(float pixels) { return std::lround(pixels * 64); }

void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, Fixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border alone, which when filled covers the glyph and `pixels` more on each
    // side. The original glyph is freed and replaced; if no stroker can be made, the glyph stays
    // as it was.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

/// Of the sizes that a face of pictures comes in, the smallest from which `pixelSize` is made by shrinking, or else the
/// largest.
int StrikeFor(FT_Face face, float pixelSize) {
    const auto ppem = [face](int strike) { return static_cast<float>(face->available_sizes[strike].y_ppem) / 64; };
    int best = 0;
    for (int i = 1; i < face->num_fixed_sizes; ++i) {
        const bool bestTooSmall = ppem(best) < pixelSize;
        // The sizes may come in any order. With 32, 64 and 128 for a wanted 48, 32 is too small
        // and gives way to 64, and 128 is no improvement on that. For a wanted 200 the search
        // climbs to 128.
        if (bestTooSmall ? ppem(i) > ppem(best) : ppem(i) >= pixelSize && ppem(i) < ppem(best)) best = i;
    }
    return best;
}

/// FreeType's colour bitmaps are premultiplied blue, green, red and alpha.
Bitmap FromBgra(const FT_Bitmap& bitmap) {
    Bitmap picture(Int2(bitmap.width, bitmap.rows));
    for (int y = 0; y < picture.Height(); ++y) {
        // Rows are stepped by the pitch, as they may be padded beyond four bytes a pixel.
        const std::uint8_t* source = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < picture.Width(); ++x, source += 4)
            picture.At(x, y) = {source[2], source[1], source[0], source[3]};
    }
    picture.Unpremultiply();
    return picture;
}

/// The alpha of each pixel, taken to the most within `radius` pixels of it.
std::vector<std::uint8_t> Silhouette(const Bitmap& picture, int radius) {
    const Int2 size = picture.Size();
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(size.x * size.y));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            std::uint8_t most = 0;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    const Int2 at(x + dx, y + dy);
                    // Keeps to a disc, so that corners come out round: with radius 2, the offset
                    // (2, 1) gives 5 > 4 and is left out. Growth stops at the picture's edge, so
                    // the caller must first add a margin of at least the radius.
                    if (dx * dx + dy * dy > radius * radius || at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y)
                        continue;
                    most = std::max(most, picture.At(at.x, at.y).a);
                }
            }
            coverage[static_cast<std::size_t>(y * size.x + x)] = most;
        }
    }
    return coverage;
}

}  // namespace

FontFace::FontFace(FT_LibraryRec_* library, const std::string& file, int index, std::uint32_t id) : _id(id) {
    FT_Face outlines = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &outlines) != 0) throw DataError(file + ": not a usable font");
    // FT_Done_Face needs the library, which must therefore outlive this face.
    _outlines.reset(outlines, FT_Done_Face);
    _colour = FT_HAS_COLOR(outlines);

    // HarfBuzz objects are counted: the font holds the face and the face holds the blob, so both
    // local references can be dropped and _shaper keeps all three alive.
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
    // Passing the whole text with a range lets letters join properly across the ends of the run.
    // Clusters are then byte offsets into the whole text, not into the run.
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), static_cast<unsigned>(start),
                       static_cast<int>(length));
    hb_buffer_set_language(buffer.get(), hb_language_from_string(language.c_str(), -1));
    // Fills in the script and direction from the content, so it must follow the adding of the
    // text; the language set above is kept.
    hb_buffer_guess_segment_properties(buffer.get());
    // A caret must be able to stand between an f and an i.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_shaper.get(), buffer.get(), &noLigatures, 1);

    // Lines are laid out left to right, so a run that reads the other way is kept as one cluster.
    const bool oneCluster = hb_buffer_get_direction(buffer.get()) == HB_DIRECTION_RTL;
    // The font's scale is left at HarfBuzz's default, its units per em. With 1000 units, an
    // advance of 500 becomes 0.5, to be multiplied by the pixel size.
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
    if (_colour) return RasterizeColour(glyph, pixelSize, grow);
    FT_Face face = _outlines.get();
    FT_Glyph shape = nullptr;
    // At 72 dots per inch a point is a pixel, so the size can be given in pixels.
    if (FT_Set_Char_Size(face, 0, Fixed(pixelSize), 72, 72) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    if (grow > 0) Grow(shape, grow);

    GlyphImage image;
    // On success the outline is freed and `shape` becomes the bitmap glyph; on failure it is still
    // the outline. Either way one FT_Done_Glyph below releases it, and a failure gives an empty
    // image.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
        const FT_Bitmap& bitmap = drawn->bitmap;
        image = {Int2(bitmap.width, bitmap.rows), {drawn->left, drawn->top}};
        for (std::ptrdiff_t row = 0; row < image.size.y; ++row) {
            // Copying row by row drops any padding, so coverage has exactly size.x bytes a row.
            const std::uint8_t* first = bitmap.buffer + row * bitmap.pitch;
            image.coverage.insert(image.coverage.end(), first, first + bitmap.width);
        }
    }
    FT_Done_Glyph(shape);
    return image;
}

GlyphImage FontFace::RasterizeColour(std::uint32_t glyph, float pixelSize, float grow) const {
    FT_Face face = _outlines.get();
    float scale = 1;
    if (FT_IS_SCALABLE(face)) {
        if (FT_Set_Char_Size(face, 0, Fixed(pixelSize), 72, 72) != 0) return {};
    } else {
        const int strike = StrikeFor(face, pixelSize);
        if (FT_Select_Size(face, strike) != 0) return {};
        // A strike has a fixed size, so the drawn picture is scaled afterwards: a wanted 32 from a
        // strike of 128 gives 0.25, and 136 by 128 pixels become 34 by 32. A scalable face is
        // drawn at the right size and keeps 1.
        scale = pixelSize / (static_cast<float>(face->available_sizes[strike].y_ppem) / 64);
    }
    if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR | FT_LOAD_NO_HINTING) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        return {};

    const FT_GlyphSlot slot = face->glyph;
    const Bitmap drawn = FromBgra(slot->bitmap);
    // A tiny glyph could round to nothing, so each side keeps at least one pixel.
    const Int2 size = glm::max(Int2(glm::round(Vec2(drawn.Size()) * scale)), Int2(1));
    Bitmap picture = drawn.Resized(size);
    const auto margin = static_cast<int>(std::ceil(grow));
    GlyphImage image{size, Int2(glm::round(Vec2(slot->bitmap_left, slot->bitmap_top) * scale))};
    if (margin > 0) {
        Bitmap framed(size + 2 * margin);
        framed.Paste(picture, Int2(margin));
        // The top bearing counts upwards, so a margin of 2 moves a bearing of (1, 30) to (-1, 32)
        // and the picture stays in place under its silhouette.
        image = {framed.Size(), image.bearing + Int2(-margin, margin), Silhouette(framed, margin)};
        return image;
    }
    // FromBgra gave straight alpha, so the colour is multiplied in again for the image.
    picture.Premultiply();
    image.colour.reserve(picture.Pixels().size() * 4);
    for (const Pixel& pixel : picture.Pixels())
        image.colour.insert(image.colour.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
    return image;
}

}  // namespace Vorn
