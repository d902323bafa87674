#pragma once

#include "engine/core/Math.h"

/// The engine as a whole, for whoever runs the frames.
namespace Vorn::Engine {

/// Readies a new Runtime: the world, the routing of touches, and every component type of the engine.
void Start();

/// One frame that draws nothing.
void Step(float realSeconds);
/// One frame, drawn into `viewport` of the window unless the window shows just that already. With `mustDraw`, as when
/// the window has lost its pixels or changed its size, it is drawn all the same. A window that `keepsPixels` across a
/// swap is given only what changed. Says whether it drew, and so whether the window needs a swap.
bool StepAndDraw(float realSeconds, const Rect& viewport, bool mustDraw, bool keepsPixels = false);

}  // namespace Vorn::Engine
