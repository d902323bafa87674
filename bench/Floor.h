#pragma once

#include "engine/core/Math.h"
#include "engine/render/paint/FramePainter.h"

/// The floor under a frame's cost: what plain OpenGL ES takes to draw the same load on this machine, as velvane-floor
/// measures it. That program lies beside this one.
namespace Vorn::Floor {

/// The median of its frames at that size, in milliseconds. Throws when the program fails.
double Milliseconds(const FramePainter::Load& load, Int2 size);

}  // namespace Vorn::Floor
