#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Vorn {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory: sRGB with straight alpha, top row first. Positions count from the top left. Safe on any thread.
class Bitmap {
public:
    /// The decoders refuse anything larger.
    static constexpr std::int64_t MaxPixels = 64'000'000;

    /// Reads a PNG or a JPEG, whichever the bytes are. Throws DataError, which names `file`.
    static Bitmap Decode(std::string_view bytes, const std::string& file);
    /// Throws DataError, which names `file`, unless a picture may have this size.
    static void CheckSize(Int2 size, const std::string& file);

    Bitmap() = default;
    explicit Bitmap(Int2 size, Pixel fill = {});
    // Said to throw nothing, which GLM's vectors do not say of themselves: a list of bitmaps would else copy every one
    // of them as it grows, as a model's mipmaps did.
    Bitmap(Bitmap&&) noexcept = default;
    Bitmap& operator=(Bitmap&&) noexcept = default;
    Bitmap(const Bitmap&) = default;
    Bitmap& operator=(const Bitmap&) = default;
    ~Bitmap() = default;

    Int2 Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    bool IsEmpty() const { return _pixels.empty(); }

    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _size.x + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _size.x + x]; }
    std::vector<Pixel>& Pixels() { return _pixels; }
    const std::vector<Pixel>& Pixels() const { return _pixels; }

    /// What lies outside this picture comes out transparent.
    Bitmap Cropped(Int2 corner, Int2 size) const;
    /// Replaces the pixels under `source`, as far as it lies inside.
    void Paste(const Bitmap& source, Int2 corner);
    /// Averages by area and by alpha, so transparent pixels lend no colour. Meant for making smaller.
    Bitmap Resized(Int2 size) const;
    /// Many times quicker than Resized, for premultiplied pixels and a `size` that is half, rounded either way.
    Bitmap Halved(Int2 size) const;
    /// Made smaller, in proportion, until neither side is longer than `longestSide`.
    Bitmap Fitted(int longestSide) const;

    /// To and from the form that is blended and filtered, in which the colours are multiplied by alpha.
    void Premultiply();
    void Unpremultiply();

    bool operator==(const Bitmap&) const = default;

private:
    Int2 _size;
    std::vector<Pixel> _pixels;
};

}  // namespace Vorn
