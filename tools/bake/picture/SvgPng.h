#pragma once

#include <string>

#include "bake/picture/Svg.h"

namespace Vorn {

/// A PNG file that carries the frame's density and border as the text chunks "Density" and "Border".
std::string EncodeSvgPng(const SvgPixels& pixels, const SvgFrame& frame = {});

}  // namespace Vorn
