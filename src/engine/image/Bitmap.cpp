/*
 * Makes pictures from file bytes, then cuts, scales and converts them between straight and
 * premultiplied alpha. Operations that may change the size return another bitmap, while Paste,
 * Premultiply and Unpremultiply work in place. Resized weighs straight pixels by alpha through
 * Footprint and Blend; Halved takes the plain mean of Average, which gives right colours only
 * after Premultiply.
 */
#include "engine/image/Bitmap.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/Value.h"
#include "engine/image/Jpeg.h"
#include "engine/image/Png.h"

namespace Vorn {

namespace {

/// The source pixels that one target pixel covers along an axis.
struct Footprint {
    // Scaling 5 pixels to 2, target 0 spans 0 to 2.5 and touches pixels 0 to 2, so end is 3;
    // target 1 spans 2.5 to 5 and starts at pixel 2 again.
    Footprint(int index, int from, int to)
        : start(static_cast<double>(index) * from / to),
          stop(static_cast<double>(index + 1) * from / to),
          first(static_cast<int>(start)),
          end(std::min(from, static_cast<int>(std::ceil(stop)))) {}

    // The part of the span that lies in this pixel: 0.4, 0.4 and 0.2 for a span of 0 to 2.5, which
    // add up to 1.
    float Share(int source) const {
        return static_cast<float>((std::min<double>(source + 1, stop) - std::max<double>(source, start)) /
                                  (stop - start));
    }

    double start, stop;
    int first, end;
};

/// Pixels summed with their alpha as the weight.
struct Blend {
    void Add(Pixel pixel, float share) {
        const float weight = share * pixel.a;
        r += weight * pixel.r;
        g += weight * pixel.g;
        b += weight * pixel.b;
        a += weight;
    }
    void Add(const Blend& other, float share) {
        r += share * other.r;
        g += share * other.g;
        b += share * other.b;
        a += share * other.a;
    }
    Pixel Mean() const {
        // Alpha that would round to 0 gives a clear pixel, which also avoids dividing by 0. Opaque
        // red and a clear pixel in equal shares sum to an alpha of 127.5, so red stays 255 and
        // alpha becomes 128.
        if (a < 0.5F) return {};
        const auto byte = [](float value) { return static_cast<std::uint8_t>(std::min(value + 0.5F, 255.0F)); };
        return {byte(r / a), byte(g / a), byte(b / a), byte(a)};
    }

    float r = 0, g = 0, b = 0, a = 0;
};

Pixel Average(Pixel a, Pixel b, Pixel c, Pixel d) {
    // Each channel gets 16 bits of one number, so that all four are summed at once.
    constexpr std::uint64_t Channels = 0x00FF'00FF'00FF'00FF, Rounding = 0x0002'0002'0002'0002;
    const auto spread = [](Pixel pixel) {
        const std::uint64_t bytes = std::bit_cast<std::uint32_t>(pixel);
        // Bytes 0 and 2 stay in place, while bytes 1 and 3 move up to bits 32 and 48.
        return (bytes | bytes << 24) & Channels;
    };
    // A channel's sum is at most 4 * 255 + 2 = 1022, so none spills into the next, and the mask
    // drops the bits shifted down from the channel above. Values of 1, 1, 2 and 2 give 8 >> 2 = 2.
    const std::uint64_t mean = (spread(a) + spread(b) + spread(c) + spread(d) + Rounding) >> 2 & Channels;
    return std::bit_cast<Pixel>(static_cast<std::uint32_t>(mean | mean >> 24));
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view bytes, const std::string& file) {
    if (Png::Matches(bytes)) return Png::Decode(bytes, file);
    if (Jpeg::Matches(bytes)) return Jpeg::Decode(bytes, file);
    throw DataError(file + ": not a PNG or JPEG picture");
}

void Bitmap::CheckSize(Int2 size, const std::string& file) {
    // Widened before multiplying, as 70000 x 70000 would overflow an int.
    if (size.x > 0 && size.y > 0 && std::int64_t{size.x} * size.y <= MaxPixels) return;
    throw DataError(fmt::format("{}: a picture of {} x {} pixels is empty or too large", file, size.x, size.y));
}

Bitmap::Bitmap(Int2 size, Pixel fill)
    : _size(glm::max(size, 0)), _pixels(static_cast<std::size_t>(_size.x) * _size.y, fill) {}

Bitmap Bitmap::Cropped(Int2 corner, Int2 size) const {
    Bitmap cropped(size);
    cropped.Paste(*this, -corner);
    return cropped;
}

void Bitmap::Paste(const Bitmap& source, Int2 corner) {
    const Int2 min = glm::max(corner, 0);
    const Int2 max = glm::min(corner + source._size, _size);
    // Without this, At would be asked for a column outside the picture. Rows that miss need no
    // test, as the loop then does not run.
    if (min.x >= max.x) return;
    for (int y = min.y; y < max.y; ++y) {
        std::copy_n(&source.At(min.x - corner.x, y - corner.y), max.x - min.x, &At(min.x, y));
    }
}

Bitmap Bitmap::Resized(Int2 size) const {
    if (size == _size) return *this;
    Bitmap resized(size);
    if (IsEmpty() || resized.IsEmpty()) return resized;

    std::vector<Footprint> columns;
    for (int x = 0; x < size.x; ++x) columns.emplace_back(x, _size.x, size.x);
    std::vector<Blend> line;
    for (int y = 0; y < size.y; ++y) {
        // One Blend per source column gathers the rows under this target row; the columns are then
        // merged from these sums.
        line.assign(_size.x, {});
        const Footprint rows(y, _size.y, size.y);
        for (int row = rows.first; row < rows.end; ++row) {
            const float share = rows.Share(row);
            const Pixel* pixel = &At(0, row);
            for (Blend& blend : line) blend.Add(*pixel++, share);
        }
        Pixel* target = &resized.At(0, y);
        for (const Footprint& column : columns) {
            Blend blend;
            for (int x = column.first; x < column.end; ++x) blend.Add(line[x], column.Share(x));
            *target++ = blend.Mean();
        }
    }
    return resized;
}

Bitmap Bitmap::Halved(Int2 size) const {
    Bitmap half(size);
    if (IsEmpty()) return half;
    std::vector<int> lefts;
    // 5 columns halved to 3 start at 0, 1 and 3, each averaged with its right neighbour.
    for (int x = 0; x < size.x; ++x) lefts.push_back(static_cast<int>(std::int64_t{x} * _size.x / size.x));
    for (int y = 0; y < size.y; ++y) {
        const auto top = static_cast<int>(std::int64_t{y} * _size.y / size.y);
        const Pixel* upper = &At(0, top);
        // The last row has none below it and is paired with itself, as in a picture one pixel
        // high.
        const Pixel* lower = &At(0, std::min(top + 1, _size.y - 1));
        Pixel* target = &half.At(0, y);
        for (const int left : lefts) {
            const int right = std::min(left + 1, _size.x - 1);
            *target++ = Average(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

Bitmap Bitmap::Fitted(int longestSide) const {
    const int longest = std::max(_size.x, _size.y);
    if (longest <= longestSide) return *this;
    const float scale = static_cast<float>(longestSide) / static_cast<float>(longest);
    // 4000 x 3 fitted to 100 would come out as 100 x 0, so a side is kept at 1 or more.
    return Resized(glm::max(Int2(Vec2(_size) * scale + 0.5F), 1));
}

void Bitmap::Premultiply() {
    for (Pixel& pixel : _pixels) {
        const unsigned alpha = pixel.a;
        const auto scaled = [alpha](unsigned channel) {
            return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
        };
        // A clear pixel loses its colour here, and Unpremultiply cannot bring it back.
        if (alpha != 255)
            pixel = alpha == 0 ? Pixel{} : Pixel{scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void Bitmap::Unpremultiply() {
    for (Pixel& pixel : _pixels) {
        if (pixel.a == 255 || pixel.a == 0) continue;
        // Rounding costs a little: 200 at alpha 128 is stored as 100 and comes back as 199. The
        // cap catches a colour greater than its alpha.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
        }
    }
}

}  // namespace Vorn
