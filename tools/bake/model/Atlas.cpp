/*
 * Packs the prints of a figure into one texture. The constructor measures which part of each
 * drawing its triangles use and lays the cells out in rows. Locate turns points on a drawing into
 * texture coordinates, and Draw rasterises the same cells through CellSvg. Both depend on the
 * bounds and corners fixed by the constructor, so a change to one side of this mapping needs the
 * same change on the other.
 */
#include "bake/model/Atlas.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "bake/core/BakeError.h"
#include "bake/picture/Svg.h"
#include "engine/image/Png.h"

namespace Vorn::Modelling {
namespace {

/// Pixels around each cell, so that its neighbours stay out of the smaller mipmaps.
constexpr float Margin = 8;
/// A larger atlas is shrunk to this, since it is decoded and uploaded within the frame in which its model is put on.
constexpr float MostPixels = 480'000;

/// Rewrites each <mirror>...</mirror> as its content, and its content again with x negated.
std::string ExpandMirrors(std::string svg) {
    constexpr std::string_view Open = "<mirror>", Close = "</mirror>";
    // The last opening tag has no other inside it, so nested mirrors expand from the inside out,
    // and each round leaves one tag fewer. A tag that is never closed ends the rewriting.
    for (size_t from = svg.rfind(Open); from != std::string::npos; from = svg.rfind(Open)) {
        const size_t to = svg.find(Close, from);
        if (to == std::string::npos) break;
        const std::string half = svg.substr(from + Open.size(), to - from - Open.size());
        svg.replace(from, to + Close.size() - from, fmt::format(R"x({0}<g transform="scale(-1 1)">{0}</g>)x", half));
    }
    return svg;
}

}  // namespace

Atlas::Atlas(const Figure& figure) : _figure(figure) {
    for (const Surface::Triangle& triangle : figure.surface.triangles) {
        if (triangle.finish.print == Finish::None) continue;
        Cell& cell = _cells[KeyOf(triangle.finish)];
        for (const glm::vec2& point : triangle.onPrint) {
            cell.low = glm::min(cell.low, point);
            cell.high = glm::max(cell.high, point);
        }
    }
    for (auto& [key, cell] : _cells) {
        const Figure::Print& print = figure.prints[key.first];
        // The margin is in pixels, the bounds in drawing units. With density 4, a span from 0 to
        // 10 gets low = -2, size = 12 * 4 + 8 = 56 and high = -2 + 56 / 4 = 12. Recomputing high
        // from the rounded size keeps the scale exact.
        cell.low -= Margin / print.density;
        cell.size = glm::ceil((cell.high - cell.low) * print.density + Margin);
        cell.high = cell.low + glm::vec2(cell.size) / print.density;
        if (std::max(cell.size.x, cell.size.y) > 2048) print.drawing.Fail("the print is too large: lower its density");
        // The widest cell sets the width of the atlas, so each cell fits into a row.
        _size.x = std::max(_size.x, cell.size.x);
    }
    glm::ivec2 next{0};
    for (auto& [key, cell] : _cells) {
        // A new row starts below everything placed so far. In a width of 100, cells 60 and 40 wide
        // share a row and the next one wraps.
        if (next.x + cell.size.x > _size.x) next = {0, _size.y};
        cell.corner = next;
        next.x += cell.size.x;
        _size.y = std::max(_size.y, next.y + cell.size.y);
    }
}

glm::vec2 Atlas::Locate(const Surface::Triangle& triangle, int corner) const {
    const Cell& cell = _cells.at(KeyOf(triangle.finish));
    const glm::vec2 within = (triangle.onPrint[corner] - cell.low) / (cell.high - cell.low);
    // The drawing's y points up and the texture's down. The result is a fraction of the atlas, so
    // it still holds after Draw shrinks the picture.
    return (glm::vec2(cell.corner) + glm::vec2(within.x, 1 - within.y) * glm::vec2(cell.size)) / glm::vec2(_size);
}

std::string Atlas::CellSvg(const Key& key, const Cell& cell, const Palette& palette) const {
    const Figure::Print& print = _figure.prints[key.first];
    std::string drawing = ExpandMirrors(palette.Drawing(print.drawing));
    if (print.girth > 0) {
        // Copies one girth to either side fill in what crosses the seam; the unshifted one is
        // drawn last, on top.
        drawing = fmt::format(R"x(<g transform="translate({1})">{0}</g><g transform="translate(-{1})">{0}</g>{0})x",
                              drawing, print.girth);
    }
    const std::string ground = print.clear ? "none" : Palette::Hex(palette.Colour(_figure.colours[key.second]));
    // The translation applies first, then the flipping scale. With density 4, low.y = -2 and
    // high.y = 12, the top lands on row 0 and the bottom on (-2 - 12) * -4 = 56.
    return fmt::format(
        R"x(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}"><rect width="{0}" height="{1}" fill="{2}"/>)x"
        R"x(<g transform="scale({3} -{3}) translate({4} {5})" stroke-linecap="round" stroke-linejoin="round">{6}</g></svg>)x",
        cell.size.x, cell.size.y, ground, print.density, -cell.low.x, -cell.high.y, drawing);
}

std::string Atlas::Draw(const Palette& palette) const {
    Bitmap atlas(_size);
    for (const auto& [key, cell] : _cells) {
        const std::string svg = CellSvg(key, cell, palette);
        try {
            atlas.Paste(Svg(svg, "print").Rasterise(cell.size), cell.corner);
        } catch (const BakeError& error) {
            _figure.prints[key.first].drawing.Fail(error.what());
        }
    }
    // The root spreads the shrinking over both sides: 1200 by 1600 is four times too much, so the
    // scale is 0.5 and 600 by 800 remain. Smaller atlases keep their size.
    const float scale = std::min(std::sqrt(MostPixels / static_cast<float>(std::max(_size.x * _size.y, 1))), 1.0F);
    return Png::Encode(atlas.Resized(glm::vec2(_size) * scale), Png::Effort::Small);
}

}  // namespace Vorn::Modelling
