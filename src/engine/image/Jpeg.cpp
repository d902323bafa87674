#include "engine/image/Jpeg.h"

#include <memory>
#include <new>

#include <libexif/exif-data.h>
#include <turbojpeg.h>

#include "engine/core/Value.h"

namespace Vorn::Jpeg {

namespace {

/// The EXIF orientation: 1 is upright, and so is a picture that has none.
int Orientation(const unsigned char* data, std::size_t size) {
    const std::unique_ptr<ExifData, void (*)(ExifData*)> exif(exif_data_new_from_data(data, size), exif_data_unref);
    const ExifEntry* entry = exif ? exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION) : nullptr;
    if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->size < 2) return 1;
    return exif_get_short(entry->data, exif_data_get_byte_order(exif.get()));
}

/// The light of a pixel whose bytes are cyan, magenta, yellow and black, stored inverted as the print tools write them:
/// 255 is no ink. Without the profile of the press this is near enough for a photo.
Pixel FromInks(Pixel inks) {
    const auto light = [black = inks.a](std::uint8_t ink) {
        return static_cast<std::uint8_t>((ink * black + 127) / 255);
    };
    return {light(inks.r), light(inks.g), light(inks.b), 255};
}

Bitmap Upright(Bitmap stored, int orientation) {
    if (orientation < 2 || orientation > 8) return stored;
    const bool transposed = orientation >= 5;
    const bool fromRight = orientation == 2 || orientation == 3 || orientation >= 7;
    const bool fromBottom = orientation == 3 || orientation == 4 || orientation == 6 || orientation == 7;

    Bitmap upright(transposed ? Int2(stored.Height(), stored.Width()) : stored.Size());
    for (int y = 0; y < stored.Height(); ++y) {
        const int row = fromBottom ? stored.Height() - 1 - y : y;
        for (int x = 0; x < stored.Width(); ++x) {
            const int column = fromRight ? stored.Width() - 1 - x : x;
            (transposed ? upright.At(row, column) : upright.At(column, row)) = stored.At(x, y);
        }
    }
    return upright;
}

}  // namespace

bool Matches(std::string_view bytes) { return bytes.starts_with("\xFF\xD8\xFF"); }

Bitmap Decode(std::string_view bytes, const std::string& file) {
    const std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy);
    if (!decoder) throw std::bad_alloc();
    const auto check = [&](int result) {
        if (result != 0) throw DataError(file + ": damaged JPEG picture: " + tjGetErrorStr2(decoder.get()));
    };
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());

    Int2 size;
    int subsampling = 0;
    int colorSpace = 0;
    check(tjDecompressHeader3(decoder.get(), data, bytes.size(), &size.x, &size.y, &subsampling, &colorSpace));
    Bitmap::CheckSize(size, file);
    Bitmap bitmap(size);
    // A file that is cut short is only a warning to the decoder.
    constexpr int Flags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
    if (colorSpace == TJCS_CMYK || colorSpace == TJCS_YCCK) {
        // TurboJPEG gives such a picture's inks, but turns none of them into light. The four bytes of a pixel have
        // just the room for them.
        check(
            tjDecompress2(decoder.get(), data, bytes.size(), &bitmap.At(0, 0).r, size.x, 0, size.y, TJPF_CMYK, Flags));
        for (Pixel& pixel : bitmap.Pixels()) pixel = FromInks(pixel);
    } else {
        check(
            tjDecompress2(decoder.get(), data, bytes.size(), &bitmap.At(0, 0).r, size.x, 0, size.y, TJPF_RGBA, Flags));
    }
    return Upright(std::move(bitmap), Orientation(data, bytes.size()));
}

}  // namespace Vorn::Jpeg
