/*
 * Draws laid-out text as quads cut from two glyph pages, making each glyph's picture the first
 * time it is asked for. Draw settles the raster size, then asks Find for every glyph; Find
 * rasterizes what it does not know, has Reserve allot a place and writes the padded picture there.
 * Keys, entries and pages must agree: when Reserve begins a new page, the entries of the old one
 * go with it. Quads gather in a shared list that is handed to the painter at each change of page
 * and at the end.
 */
#include "engine/ui/graphics/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameJournal.h"
#include "engine/render/Painter.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/render/gpu/Texture.h"
#include "engine/text/FontLibrary.h"

namespace Vorn {
namespace {

constexpr int PageSize = 2048;
// Pictures of glyphs are few, and take four bytes a pixel.
constexpr int ColourPageSize = 1024;
constexpr float SmallestPixels = 8;
constexpr float LargestPixels = 256;
constexpr float RungsPerOctave = 3;

// Rounds up to a third of an octave, so glyphs are shrunk and not stretched up to the largest
// size. For 30 pixels, log2 is 4.91, times 3 is 14.7, which rounds up to 15 and gives 32. Above
// 256 the answer stays 256 and the glyphs are magnified.
float RungAbove(float pixels) {
    const float octaves = std::log2(std::clamp(pixels, SmallestPixels, LargestPixels));
    return std::exp2(std::ceil(octaves * RungsPerOctave) / RungsPerOctave);
}

int HalfPixels(float pixels) { return static_cast<int>(std::lround(pixels * 2)); }

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    // Draw caps the growth at the font size, so size and grow are at most 512 half pixels: grow
    // stays within the low ten bits and size below bit 24.
    return (std::uint64_t{key.face} << 48) ^ (std::uint64_t{key.index} << 24) ^
           (static_cast<std::uint64_t>(key.size) << 10) ^ static_cast<std::uint64_t>(key.grow);
}

void GlyphAtlas::Draw(Painter& painter, const Mat4& toWorld, float canvasScale, const TextLayout& layout, Color color,
                      float grow) {
    const Vec2 right(toWorld[0]);
    const Vec2 up(toWorld[1]);
    const float pixelsPerUnit = std::max(glm::length(right), glm::length(up)) * painter.PixelsPerUnit();
    const float shownPixels = layout.fontSize * pixelsPerUnit;
    // This also keeps a zero scale or font size away from the divisions below.
    if (shownPixels < 1) return;

    // How far the axes are from the canvas's own upright ones; turned, mirrored and tweened texts
    // fail the test.
    const float skew = glm::distance(right, Vec2(canvasScale, 0)) + glm::distance(up, Vec2(0, canvasScale));
    const bool exact = skew < canvasScale * 1e-4F && shownPixels <= LargestPixels;
    const int size = HalfPixels(exact ? shownPixels : RungAbove(shownPixels));
    // Layout units to one pixel of the glyph's picture. On the ladder, a font of 28 units shown at
    // 30 pixels has size 64, so 28 * 2 / 64 = 0.875.
    const float unitsPerPixel = exact ? 1 / pixelsPerUnit : layout.fontSize * 2 / static_cast<float>(size);
    const int growth = HalfPixels(std::min(grow, layout.fontSize) / unitsPerPixel);

    // The object's origin is snapped apart from the pens, so that the letters of a moving text keep their distances.
    const Vec2 origin = Vec2(toWorld[3]) * painter.PixelsPerUnit();
    const Vec2 toGrid = glm::round(origin) - origin;

    std::shared_ptr<Texture> page;
    const auto flush = [&] {
        if (!_quads.empty()) painter.Draw(page, toWorld, _quads);
        _quads.clear();
    };
    const Color tint = grow > 0 ? color : Color::White().WithAlpha(color.a);
    for (const TextLayout::Line& line : layout.lines) {
        for (const TextLayout::Glyph& glyph : line.glyphs) {
            // The reference holds only until the next Find, which may erase entries.
            const Entry& entry = Find({glyph.id.face, glyph.id.index, size, growth});
            if (entry.pixels.width == 0) continue;
            // A new page may have been begun for this glyph, while the quads so far are of the old one.
            const std::shared_ptr<Texture>& texture = entry.colour ? _colour.texture : _coverage.texture;
            if (page != texture) {
                flush();
                page = texture;
            }
            Vec2 pen = glyph.position / unitsPerPixel;
            // With the origin at pixel 10.3, toGrid is -0.3; a pen at 4.6 becomes 5 - 0.3 = 4.7
            // and lands on pixel 15.
            if (exact) pen = glm::round(pen) + toGrid;
            const Rect rect =
                Rect::Between((pen + entry.pixels.Min()) * unitsPerPixel, (pen + entry.pixels.Max()) * unitsPerPixel);
            _quads.push_back(Quad::Of(rect, entry.colour ? tint : color, entry.uvTopLeft, entry.uvBottomRight));
        }
    }
    flush();
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Key& key) {
    if (const auto found = _entries.find(key); found != _entries.end()) return found->second;
    const FrameJournal::Note note("draw a glyph");
    const GlyphImage image = FontLibrary::Instance().Rasterize({key.face, key.index}, static_cast<float>(key.size) / 2,
                                                               static_cast<float>(key.grow) / 2);
    ++_rasterized;
    const bool colour = !image.colour.empty();
    const std::size_t bytes = colour ? 4 : 1;
    const int pageSize = colour ? ColourPageSize : PageSize;
    // Filtering fades into the inner ring of this clear margin, and never reads past the outer one.
    constexpr int Margin = 2;
    const Int2 size = image.size + 2 * Margin;
    // Blanks such as spaces, and glyphs larger than a page, are remembered as empty entries, which
    // Draw skips without rasterizing them again.
    if ((image.coverage.empty() && !colour) || size.x > pageSize || size.y > pageSize) return _entries[key];

    const std::vector<std::uint8_t>& pixels = colour ? image.colour : image.coverage;
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(size.x * size.y) * bytes);
    const std::size_t row = static_cast<std::size_t>(image.size.x) * bytes;
    for (int y = 0; y < image.size.y; ++y) {
        std::copy_n(&pixels[y * row], row, &padded[(static_cast<std::size_t>((y + Margin) * size.x) + Margin) * bytes]);
    }
    // Reserve comes before the new entry is stored, since it may erase all entries of this kind,
    // and before the texture is read, since it may replace it.
    const Int2 corner = Reserve(colour, size);
    (colour ? _colour : _coverage).texture->Write(corner, size, padded.data());

    // The quad takes in the inner ring of the margin. A 10 by 12 picture with bearing (1, 9) is
    // padded to 14 by 16 and drawn from (0, -4) to (12, 10), which matches the 12 by 14 texels
    // between the two texture corners.
    const Vec2 lowerLeft(image.bearing.x - 1, image.bearing.y - image.size.y - 1);
    return _entries[key] = {Rect::Between(lowerLeft, lowerLeft + Vec2(size - 2)), Vec2(corner + 1) / float(pageSize),
                            Vec2(corner + size - 1) / float(pageSize), colour};
}

// Fills the page in shelves from left to right, each as high as its tallest glyph. The size must
// fit an empty page, which Find has checked.
Int2 GlyphAtlas::Reserve(bool colour, Int2 size) {
    Page& page = colour ? _colour : _coverage;
    const int pageSize = colour ? ColourPageSize : PageSize;
    if (page.cursor.x + size.x > pageSize) page.cursor = {0, page.cursor.y + std::exchange(page.shelfHeight, 0)};
    if (!page.texture || page.cursor.y + size.y > pageSize) {
        // The painter keeps the old page for as long as it has quads from it.
        page = {std::make_shared<Texture>(Gpu::Instance(), Int2(pageSize),
                                          colour ? Texture::Format::Rgba : Texture::Format::Coverage)};
        // Their texture coordinates point into the page just dropped.
        std::erase_if(_entries, [colour](const auto& entry) { return entry.second.colour == colour; });
    }
    page.shelfHeight = std::max(page.shelfHeight, size.y);
    return std::exchange(page.cursor, page.cursor + Int2(size.x, 0));
}

}  // namespace Vorn
