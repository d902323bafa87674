#pragma once

#include <map>

#include "bake/model/Figure.h"
#include "bake/model/recipe/Palette.h"

namespace Vorn::Modelling {

/// The one texture of a figure: a cell for each print on each colour. The figure must outlive it.
class Atlas {
public:
    explicit Atlas(const Figure& figure);

    bool IsEmpty() const { return _cells.empty(); }
    /// The texture coordinates of a corner of a printed triangle.
    glm::vec2 Locate(const Surface::Triangle& triangle, int corner) const;
    /// The texture as a PNG file.
    std::string Draw(const Palette& palette) const;

private:
    struct Cell {
        glm::vec2 low{1e9f};  ///< The part of the drawing that it shows.
        glm::vec2 high{-1e9f};
        glm::ivec2 corner{0};  ///< In pixels from the top left.
        glm::ivec2 size{0};
    };
    using Key = std::pair<int, int>;

    static Key KeyOf(const Finish& finish) { return {finish.print, finish.colour}; }
    std::string CellSvg(const Key& key, const Cell& cell, const Palette& palette) const;

    const Figure& _figure;
    std::map<Key, Cell> _cells;
    glm::ivec2 _size{0};
};

}  // namespace Vorn::Modelling
