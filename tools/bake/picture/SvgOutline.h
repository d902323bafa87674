#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/picture/Svg.h"

namespace Vorn {

/// What the bake needs from an SVG text and the rasteriser does not tell.
struct SvgOutline {
    /// Throws a BakeError with the line for malformed text or a bad attribute.
    static SvgOutline Read(std::string_view text, const std::filesystem::path& file);

    /// That of the root element, then those of the nested <svg> elements with an id, which inherit its density.
    std::vector<SvgFrame> frames;
    /// Each "#id" that an attribute refers to, and the first line that does.
    std::map<std::string, int> references;
};

}  // namespace Vorn
