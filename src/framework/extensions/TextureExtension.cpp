/*
 * Resizes a picture by mapping each new pixel back to a position in the source and letting a
 * Sampler read it there. Positions count rows from the bottom while a Bitmap stores them from the
 * top, so rows are flipped once on reading, in Sampler::At, and once on writing, in ResizeTexture.
 * Channels gathers the weighted sums for the two filters that blend.
 */
#include "framework/extensions/TextureExtension.h"

#include <algorithm>
#include <cmath>

namespace Vorn::TextureExtension {

namespace {

// Plain floats throughout: a capture puts a million pixels through here, also in a build without inlining.
struct Channels {
    float r = 0, g = 0, b = 0, a = 0;

    void Add(Pixel pixel, float weight) {
        r += weight * pixel.r;
        g += weight * pixel.g;
        b += weight * pixel.b;
        a += weight * pixel.a;
    }

    Pixel DividedBy(float divisor) const {
        // Rounds to the nearest whole number, where a plain cast would cut off the fraction. The
        // result fits a byte as long as the divisor equals the sum of the weights added.
        const auto round = [divisor](float sum) { return static_cast<std::uint8_t>(std::lrint(sum / divisor)); };
        return {round(r), round(g), round(b), round(a)};
    }
};

/// Reads a picture with rows counted from the bottom. A position past the edge gives the edge.
class Sampler {
public:
    // Keeps a bare pointer to the source's pixels, so the Bitmap must outlive the sampler and not
    // change its storage.
    explicit Sampler(const Bitmap& source)
        : _pixels(source.Pixels().data()), _width(source.Width()), _height(source.Height()) {}

    Pixel Nearest(float x, float y) const {
        return At(static_cast<int>(std::lrint(x)), static_cast<int>(std::lrint(y)));
    }

    Pixel Bilinear(float x, float y) const {
        // The cast rounds down because positions here are never negative. At x = 2.25 column 2
        // weighs 0.75 and column 3 weighs 0.25; the four weights add up to 1, hence the division
        // by 1 below.
        const int column = static_cast<int>(x);
        const int row = static_cast<int>(y);
        const float u = x - static_cast<float>(column);
        const float t = y - static_cast<float>(row);
        Channels sum;
        sum.Add(At(column, row), (1 - u) * (1 - t));
        sum.Add(At(column + 1, row), u * (1 - t));
        sum.Add(At(column, row + 1), (1 - u) * t);
        sum.Add(At(column + 1, row + 1), u * t);
        return sum.DividedBy(1);
    }

    Pixel Average(float x, float y, Vec2 reach) const {
        // The box spans `reach` to either side, cut to the picture. Shrinking 4 columns to 2 gives
        // a reach of 1, so x = 2 averages columns 1 and 2, while x = 0 has column 0 alone. Taking
        // at least one column and row keeps the divisor above zero.
        const int left = std::max(static_cast<int>(x - reach.x), 0);
        const int bottom = std::max(static_cast<int>(y - reach.y), 0);
        const int right = std::max(std::min(static_cast<int>(std::ceil(x + reach.x)), _width), left + 1);
        const int top = std::max(std::min(static_cast<int>(std::ceil(y + reach.y)), _height), bottom + 1);
        Channels sum;
        for (int row = bottom; row < top; ++row) {
            for (int column = left; column < right; ++column) sum.Add(At(column, row), 1);
        }
        return sum.DividedBy(static_cast<float>((right - left) * (top - bottom)));
    }

private:
    Pixel At(int column, int row) const {
        // Clamps at the top and right only; callers must not pass negative positions.
        const std::size_t line = row < _height ? _height - 1 - row : 0;
        return _pixels[line * _width + (column < _width ? column : _width - 1)];
    }

    const Pixel* _pixels;
    int _width;
    int _height;
};

}  // namespace

Bitmap ResizeTexture(const Bitmap& source, int width, int height, FilterMode filter) {
    if (source.IsEmpty() || width <= 0 || height <= 0) return {};
    const Sampler sampler(source);
    const Vec2 from = source.Size();
    const Vec2 to(width, height);
    // Half the source pixels that one new pixel stands for, per axis.
    const Vec2 reach = from / to * 0.5F;

    Bitmap resized({width, height});
    for (int row = 0; row < height; ++row) {
        const float y = static_cast<float>(row) / to.y * from.y;
        Pixel* line = &resized.At(0, height - 1 - row);
        for (int column = 0; column < width; ++column) {
            const float x = static_cast<float>(column) / to.x * from.x;
            switch (filter) {
                case FilterMode::Nearest: line[column] = sampler.Nearest(x, y); break;
                case FilterMode::Biliner: line[column] = sampler.Bilinear(x, y); break;
                case FilterMode::Average: line[column] = sampler.Average(x, y, reach); break;
            }
        }
    }
    return resized;
}

}  // namespace Vorn::TextureExtension
