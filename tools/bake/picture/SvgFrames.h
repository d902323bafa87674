#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "bake/picture/Svg.h"

namespace Vorn {

/// The frame of the root element, then those of the nested <svg> elements that have an id. A nested one inherits the
/// root's density. Throws a BakeError with the line for malformed text or a bad attribute.
std::vector<SvgFrame> ReadSvgFrames(std::string_view text, const std::filesystem::path& file);

}  // namespace Vorn
