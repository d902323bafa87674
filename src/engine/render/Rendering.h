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
/// that the screen is cleared to, unless nothing has changed since the last time and not `mustDraw`. Says whether it
/// drew; then the caller swaps. The screen is kept as a picture, in which a frame paints only the tiles that it
/// changes, so a still one costs little more than finding that out. The window needs no depth, stencil or
/// multisample buffer. One that loses its pixels at a swap gets all of the picture each time; one that `keepsPixels`
/// gets only what changed, but all of it when `mustDraw`.
bool DrawToWindow(const Rect& viewport, bool mustDraw, bool keepsPixels = false);
/// A number for what the screen would show in that viewport now, which changes whenever a pixel would. It draws
/// nothing, but may decode pictures.
std::uint64_t WindowFingerprint(const Rect& viewport);
/// Brings the screen up to date as a window would, but out of sight, and waits until it is done. Says whether anything
/// changed.
bool DrawOffscreen();
/// What DrawOffscreen has brought the screen to.
Bitmap OffscreenPicture();
/// The screen painted whole, in one pass and as a live frame is, to hold against what DrawOffscreen has kept.
Bitmap PaintedWhole();

/// What the screen shows, opaque. Captures wait for every picture, so the same scene always gives the same pixels.
Bitmap CaptureScreen();
/// What these cameras draw, in this order, into a transparent target of that size.
Bitmap Capture(const std::vector<Camera*>& cameras, Int2 size);

}  // namespace Vorn::Rendering
