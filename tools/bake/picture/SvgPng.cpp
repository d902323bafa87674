/*
 * Writes pixels as an eight-bit RGBA PNG into a string in memory, with the frame's density and
 * border as text chunks.
 */
#include "bake/picture/SvgPng.h"

#include <fmt/core.h>
#include <png.h>

namespace Vorn {

std::string EncodeSvgPng(const SvgPixels& pixels, const SvgFrame& frame) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The pointer given to png_set_write_fn comes back through png_get_io_ptr, which is how this
    // callback reaches the string without a capture.
    const auto append = [](png_structp from, png_bytep data, size_t size) {
        static_cast<std::string*>(png_get_io_ptr(from))->append(reinterpret_cast<char*>(data), size);
    };
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_IHDR(png, info, pixels.width, pixels.height, 8, PNG_COLOR_TYPE_RGBA, 0, 0, 0);
    const auto addText = [&](std::string key, std::string value) {
        // Both strings are copied by libpng, so they may end with this call. Texts set before
        // png_write_info are written ahead of the pixels.
        const png_text text{.compression = PNG_TEXT_COMPRESSION_NONE, .key = key.data(), .text = value.data()};
        png_set_text(png, info, &text, 1);
    };
    addText("Density", fmt::format("{}", frame.density));
    if (!frame.border.empty()) addText("Border", frame.border);
    png_write_info(png, info);
    for (int y = 0; y < pixels.height; ++y) png_write_row(png, &pixels.rgba[size_t(y) * pixels.width * 4]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

}  // namespace Vorn
