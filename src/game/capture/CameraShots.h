#pragma once

#include <optional>
#include <vector>

#include "engine/image/Bitmap.h"
#include "framework/ui/screen/UICameraType.h"

namespace Vorn {
class RectTransform;
}

/// Pictures of what the CameraManager's cameras see right now. Each gives nothing when there are no cameras or the
/// drawing fails, and leaves the cameras and canvases as they were.
namespace Vorn::CameraShots {

/// The cameras draw in this order, with their canvases laid out for `size`.
std::optional<Bitmap> Whole(const std::vector<UICameraType>& cameras, Int2 size);

/// The same for a target that need not have the screen's shape: the room keeps all that the screen shows of it, and
/// gains more of its background on two sides.
std::optional<Bitmap> Widened(const std::vector<UICameraType>& cameras, Int2 size);

/// The object camera on a transparent ground. It spans the canvases' reference height, whatever the screen's shape.
std::optional<Bitmap> CutOut(Int2 size);

/// The part of the screen under `frame`, drawn as large as fits `size` and centred on a transparent ground.
std::optional<Bitmap> Framed(const std::vector<UICameraType>& cameras, const RectTransform& frame, Int2 size);

}  // namespace Vorn::CameraShots
