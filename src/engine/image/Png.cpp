/*
 * Reads a PNG's size and texts by walking its chunks, decodes through libpng's simplified reader
 * and encodes through its row-by-row writer. Decode calls ReadHeader first, so the size is checked
 * before memory for the pixels is taken. Encode sets up the writer, its output string and its
 * filters, and Write then produces the file.
 */
#include "engine/image/Png.h"

#include <csetjmp>
#include <new>

#include <png.h>
#include <zlib.h>

#include "engine/core/Value.h"

namespace Vorn::Png {

namespace {

constexpr std::string_view Signature = "\x89PNG\r\n\x1A\n";
constexpr std::size_t ChunkFrame = 12;  // Length, type and checksum.

std::uint32_t NumberAt(std::string_view bytes, std::size_t offset) {
    return png_get_uint_32(reinterpret_cast<png_const_bytep>(bytes.data() + offset));
}

/// libpng leaves by longjmp when it fails, so nothing in here may need destroying.
bool Write(png_structp png, png_infop info, const Bitmap& bitmap, const Texts& texts) {
    // An error in the calls below comes back to this line with a nonzero result.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, bitmap.Width(), bitmap.Height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    for (const auto& [key, value] : texts) {
        const png_text text{.compression = PNG_TEXT_COMPRESSION_NONE,
                            .key = const_cast<char*>(key.c_str()),
                            .text = const_cast<char*>(value.c_str())};
        // libpng copies the text into info, which must be filled before png_write_info puts it
        // ahead of the pixels, where ReadHeader looks.
        png_set_text(png, info, &text, 1);
    }
    png_write_info(png, info);
    for (int y = 0; y < bitmap.Height(); ++y) png_write_row(png, &bitmap.At(0, y).r);
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

bool Matches(std::string_view bytes) { return bytes.starts_with(Signature); }

Header ReadHeader(std::string_view bytes, const std::string& file) {
    // The 24 bytes are the signature's 8, the length and type of IHDR, then the width at 16 and
    // the height at 20.
    if (!Matches(bytes) || bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") {
        throw DataError(file + ": not a PNG picture");
    }
    Header header{Int2(NumberAt(bytes, 16), NumberAt(bytes, 20))};
    // A side of 2^31 or more has turned negative by now and is refused as well.
    Bitmap::CheckSize(header.size, file);

    bytes.remove_prefix(Signature.size());
    while (bytes.size() >= ChunkFrame) {
        const std::size_t length = NumberAt(bytes, 0);
        const std::string_view type = bytes.substr(4, 4);
        // A chunk that runs past the given bytes ends the walk, and the texts found so far are
        // kept.
        if (type == "IDAT" || length > bytes.size() - ChunkFrame) break;
        const std::string_view data = bytes.substr(8, length);
        if (const std::size_t gap = data.find('\0'); type == "tEXt" && gap != std::string_view::npos) {
            // A keyword that comes twice keeps its first text.
            header.texts.emplace(data.substr(0, gap), data.substr(gap + 1));
        }
        bytes.remove_prefix(ChunkFrame + length);
    }
    return header;
}

Bitmap Decode(std::string_view bytes, const std::string& file) {
    Bitmap bitmap(ReadHeader(bytes, file).size);
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        image.format = PNG_FORMAT_RGBA;
        // Has 16-bit samples without a stated gamma taken as sRGB instead of linear light.
        image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
        if (png_image_finish_read(&image, nullptr, bitmap.Pixels().data(), 0, nullptr)) return bitmap;
    }
    throw DataError(file + ": damaged PNG picture: " + image.message);
}

std::string Encode(const Bitmap& bitmap, Effort effort, const Texts& texts) {
    if (bitmap.IsEmpty()) return {};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) throw std::bad_alloc();
    png_infop info = png_create_info_struct(png);

    std::string bytes;
    // A C callback can capture nothing, so the string comes through libpng's own pointer.
    const auto append = [](png_structp from, png_bytep data, std::size_t size) {
        static_cast<std::string*>(png_get_io_ptr(from))->append(reinterpret_cast<const char*>(data), size);
    };
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    if (effort == Effort::Fast) {
        // Sub stores the difference from the pixel to the left, so flat runs become zeros, which
        // run-length matching packs quickly.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
        png_set_compression_level(png, Z_BEST_SPEED);
        png_set_compression_strategy(png, Z_RLE);
    } else {
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(png, Z_BEST_COMPRESSION);
    }
    // Half-written output is dropped, so a failed write gives an empty string.
    if (!info || !Write(png, info, bitmap, texts)) bytes.clear();
    png_destroy_write_struct(&png, &info);
    return bytes;
}

}  // namespace Vorn::Png
