/*
 * Makes sprites from files or bitmaps and hands out their pixels. Decode takes the size, density
 * and border from the PNG's header and keeps the file, from which ToBitmap decodes the pixels anew
 * at each call. A sprite made from a bitmap has no file and keeps its pixels instead.
 */
#include "engine/render/sprite/Sprite.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/image/Png.h"

namespace Vorn {

namespace {

constexpr std::size_t HeaderBytes = 2048;

/// The numbers of a text of the header, or `absent`, whose length they must have.
std::vector<float> Numbers(const Png::Header& header, const std::string& key, std::vector<float> absent,
                           const std::string& file) {
    const auto found = header.texts.find(key);
    if (found == header.texts.end()) return absent;
    const char* next = found->second.data();
    const char* end = next + found->second.size();
    // The defaults are overwritten in place, so their count is how many numbers the text must
    // hold. With too few, from_chars finds nothing to read at the end and the error is thrown.
    for (float& number : absent) {
        while (next != end && *next == ' ') ++next;
        const auto [rest, error] = std::from_chars(next, end, number);
        // from_chars also accepts "inf" and "nan", which would spoil every size worked out from
        // them.
        if (error != std::errc() || !std::isfinite(number) || number < 0) {
            throw DataError(fmt::format("{}: \"{}\" is no {}", file, found->second, key));
        }
        next = rest;
    }
    return absent;
}

}  // namespace

Asset<Sprite> Sprite::Decode(const AssetFile& file) {
    const Png::Header header = Png::ReadHeader(file.Bytes(HeaderBytes), file.Name());
    const auto sprite = std::make_shared<Sprite>();
    sprite->_file = file;
    sprite->_pixelSize = header.size;
    sprite->_density = Numbers(header, "Density", {1}, file.Name())[0];
    // Size divides by the density.
    if (sprite->_density == 0) throw DataError(file.Name() + ": the Density is 0");
    const std::vector<float> border = Numbers(header, "Border", {0, 0, 0, 0}, file.Name());
    sprite->_border = {border[0], border[1], border[2], border[3]};
    return sprite;
}

Asset<Sprite> Sprite::FromFile(const std::filesystem::path& file) {
    // The overload with an error code does not throw: a path that cannot be checked counts as
    // missing.
    if (std::error_code error; !std::filesystem::exists(file, error)) return nullptr;
    try {
        const auto sprite = Decode(AssetFile(file));
        sprite->_playerFile = true;
        return sprite;
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
        return nullptr;
    }
}

Asset<Sprite> Sprite::FromBitmap(Bitmap bitmap, float density) {
    if (bitmap.IsEmpty()) return nullptr;
    const auto sprite = std::make_shared<Sprite>();
    // The size is read before the bitmap is moved away.
    sprite->_pixelSize = bitmap.Size();
    sprite->_bitmap = std::move(bitmap);
    sprite->_density = density;
    return sprite;
}

Bitmap Sprite::ToBitmap(Int2 size) const {
    // The file decides where the pixels come from; _bitmap is empty for a sprite that has one.
    if (!_file) return _bitmap.Resized(size);
    Bitmap bitmap = Png::Decode(_file->Bytes(), _file->Name());
    if (bitmap.Size() != size) bitmap = bitmap.Resized(size);
    return bitmap;
}

}  // namespace Vorn
