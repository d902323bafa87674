#pragma once

#include "bake/model/recipe/Library.h"

namespace Vorn::Modelling {

/// What the colour names of a recipe mean for one of its items. Colours are sRGB, from 0 to 1.
class Palette {
public:
    /// `own` is the item's entry under `palettes`, if the recipe has any.
    Palette(const Library& library, std::optional<Entry> own) : _library(library), _own(own) {}

    /// "#RRGGBB" or a name, then any of ".light", ".dark" and ".ink".
    glm::vec3 Colour(const Entry& colour) const { return Colour(colour.Text(), colour); }
    /// The SVG text with every $colour and $drawing filled in.
    std::string Drawing(const Entry& drawing) const;

    /// The shade of a colour in a fold.
    static glm::vec3 Dark(glm::vec3 colour);
    /// The shade in which lines are drawn on a colour.
    static glm::vec3 Ink(glm::vec3 colour);
    static std::string Hex(glm::vec3 colour);

private:
    glm::vec3 Colour(const std::string& text, const Entry& where) const;

    const Library& _library;
    std::optional<Entry> _own;
    mutable int _depth = 0;
};

}  // namespace Vorn::Modelling
