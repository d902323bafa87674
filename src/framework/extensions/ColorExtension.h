/*
 * Builds new colours from old ones by replacing some channels; arguments are taken by value, so
 * the caller's colour stays as it was.
 */
#pragma once

#include "engine/core/Color.h"

/// Changed copies of colours.
namespace Vorn::ColorExtension {

constexpr Color SetR(Color c, float r) { return {r, c.g, c.b, c.a}; }
constexpr Color SetG(Color c, float g) { return {c.r, g, c.b, c.a}; }
constexpr Color SetB(Color c, float b) { return {c.r, c.g, b, c.a}; }
constexpr Color SetAlpha(Color c, float a) { return c.WithAlpha(a); }
constexpr Color SetRGB(Color c, float r, float g, float b) { return {r, g, b, c.a}; }
// The colour passed in is not read, as all four channels are given anew.
constexpr Color SetRGBWithAlpha1(Color, float r, float g, float b) { return {r, g, b, 1}; }
constexpr Color Set(Color, float r, float g, float b, float a) { return {r, g, b, a}; }

}  // namespace Vorn::ColorExtension
