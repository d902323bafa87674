#pragma once

#include <functional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/image/Bitmap.h"

/// Asks the player for a picture from her gallery.
namespace Vorn::GalleryPickerUtility {

/// The picture is upright and small enough to draw. The width and height are those it had when it was picked.
using LoadTextureCallback = std::function<void(const Bitmap& picture, int width, int height)>;
using ErrorCallback = std::function<void(const std::string& error)>;

/// One of the callbacks runs, perhaps before this returns, unless a new request replaces this one first. Any may be
/// empty; one that uses a component is wrapped in OwnedBy. With `isCrop` she cuts a square from the picture.
void OpenGallery(LoadTextureCallback loadTextureCallback, ErrorCallback errorCallback, Action cancelCallback,
                 bool isCrop = false, bool isResize = false, float resizeWidth = 512, float resizeHeight = 512);

}  // namespace Vorn::GalleryPickerUtility
