/*
 * Forwards a request for a gallery picture to the one GalleryPickerController, handing over the
 * three callbacks by move and passing the crop and resize settings on unchanged.
 */
#include "game/capture/GalleryPickerUtility.h"

#include "game/capture/GalleryPickerController.h"

namespace Vorn::GalleryPickerUtility {

void OpenGallery(LoadTextureCallback loadTextureCallback, ErrorCallback errorCallback, Action cancelCallback,
                 bool isCrop, bool isResize, float resizeWidth, float resizeHeight) {
    Ref(GalleryPickerController::Instance())
        ->OpenGallery(std::move(loadTextureCallback), std::move(errorCallback), std::move(cancelCallback), isCrop,
                      isResize, resizeWidth, resizeHeight);
}

}  // namespace Vorn::GalleryPickerUtility
