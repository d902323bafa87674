#pragma once

#include <cstdint>
#include <vector>

#include "engine/image/Bitmap.h"

namespace Vorn {
class Camera;
}

/// Has cameras draw the world. Each function throws GpuError when there is no OpenGL ES 3.
namespace Vorn::Rendering {

/// Draws the screen into `viewport` of the window's framebuffer (pixels from its lower left), and around it the colour
/// that the screen is cleared to. The window needs no depth, stencil or multisample buffer. The caller swaps.
void DrawToWindow(const Rect& viewport);
/// A number for what DrawToWindow would draw now, which changes whenever a pixel would. It draws nothing, but may
/// decode pictures, so it costs a small part of a drawn frame and lets a still screen go undrawn.
std::uint64_t WindowFingerprint(const Rect& viewport);
/// Draws the screen as a window would, but out of sight, and waits until it is done. For measuring.
void DrawOffscreen();

/// What the screen shows, opaque. Captures wait for every picture, so the same scene always gives the same pixels.
Bitmap CaptureScreen();
/// What these cameras draw, in this order, into a transparent target of that size.
Bitmap Capture(const std::vector<Camera*>& cameras, Int2 size);

}  // namespace Vorn::Rendering
