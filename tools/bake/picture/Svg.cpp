/*
 * Loads an SVG text into librsvg and draws frames of it into bitmaps through Cairo. The
 * constructor has SvgOutline read the frames and references, then parses the text again for the
 * handle and checks the references against it. Rasterise maps a frame's rectangle onto a pixel
 * buffer, and FromCairo turns that buffer into a bitmap with plain alpha.
 */
#include "bake/picture/Svg.h"

#include <algorithm>
#include <cmath>

#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include "bake/core/BakeError.h"
#include "bake/picture/SvgOutline.h"

namespace Vorn {
namespace {

constexpr int LongestSide = 4096;

// Cairo keeps a pixel as one premultiplied 0xAARRGGBB word.
Bitmap FromCairo(const std::vector<uint32_t>& words, Int2 size) {
    Bitmap bitmap(size);
    std::ranges::transform(words, bitmap.Pixels().begin(), [](uint32_t word) {
        // Shifting the word instead of reading its bytes works with either byte order: 0x80402010
        // becomes red 0x40, green 0x20, blue 0x10 and alpha 0x80.
        return Pixel{uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word), uint8_t(word >> 24)};
    });
    bitmap.Unpremultiply();
    return bitmap;
}

}  // namespace

Svg::Svg(std::string_view text, std::filesystem::path file) : _file(std::move(file)) {
    const SvgOutline outline = SvgOutline::Read(text, _file);
    _frames = outline.frames;

    g_autoptr(GInputStream) stream = g_memory_input_stream_new_from_data(text.data(), std::ssize(text), nullptr);
    g_autoptr(GFile) base = g_file_new_for_path(_file.c_str());
    g_autoptr(GError) error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    if (!handle) throw BakeError(_file, error->message);
    // From here the shared pointer owns the handle, so a throw below still releases it, and copies
    // of this Svg share it.
    _handle.reset(handle, g_object_unref);

    // The rasteriser would just leave out whatever uses a misspelt id.
    for (const auto& [reference, line] : outline.references) {
        if (!rsvg_handle_has_sub(handle, reference.c_str())) throw BakeError(_file, line, "there is no " + reference);
    }
}

void Svg::ReleaseFonts() { pango_cairo_font_map_set_default(nullptr); }

Bitmap Svg::Rasterise(const SvgFrame& frame) const {
    return Rasterise(frame, Int2(std::lround(frame.width * frame.density), std::lround(frame.height * frame.density)));
}

Bitmap Svg::Rasterise(const SvgFrame& frame, Int2 size) const {
    const int width = size.x;
    const int height = size.y;
    if (width < 1 || height < 1 || width > LongestSide || height > LongestSide) {
        throw BakeError(_file, "a picture's sides must be 1 to " + std::to_string(LongestSide) + " pixels long");
    }
    std::vector<uint32_t> words(size_t(width) * height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cairo = cairo_create(surface);
    // Points are shifted first and scaled second, in reverse order of the calls. With x 100, width
    // 50 and a bitmap 100 pixels wide, unit 125 lands on pixel 50.
    cairo_scale(cairo, width / frame.width, height / frame.height);
    cairo_translate(cairo, -frame.x, -frame.y);

    // The viewport is that of the whole drawing even when one element is drawn, so the element
    // keeps its place there and the shift above brings it into the bitmap.
    const RsvgRectangle viewport{0, 0, Whole().width, Whole().height};
    const std::string fragment = '#' + frame.id;
    g_autoptr(GError) error = nullptr;
    const bool drawn = rsvg_handle_render_layer(_handle.get(), cairo, frame.id.empty() ? nullptr : fragment.c_str(),
                                                &viewport, &error);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (!drawn) throw BakeError(_file, error->message);
    return FromCairo(words, size);
}

}  // namespace Vorn
