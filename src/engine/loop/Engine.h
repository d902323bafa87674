#pragma once

#include "engine/core/Math.h"

/// The engine as a whole, for whoever runs the frames.
namespace Vorn::Engine {

/// Readies a new Runtime: the world, the routing of touches, and every component type of the engine.
void Start();

/// One frame that draws nothing.
void Step(float realSeconds);
/// One frame, drawn into `viewport` of the window.
void StepAndDraw(float realSeconds, const Rect& viewport);

}  // namespace Vorn::Engine
