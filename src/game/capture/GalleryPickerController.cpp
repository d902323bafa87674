/*
 * Serves one gallery request at a time. OpenGallery stores the callbacks and the resize wishes and
 * starts the picker, whose answer arrives later in OnImageSelect, OnError or OnCancel. An answer
 * empties the request and runs the callback that fits it, if there is one.
 */
#include "game/capture/GalleryPickerController.h"

#include <utility>

#include "data/tables/lookups/LanguageUtility.h"
#include "engine/core/Log.h"
#include "engine/image/ReadPicture.h"
#include "framework/extensions/TextureExtension.h"
#include "platform/services/Gallery.h"

namespace Vorn {
namespace {

constexpr int LongestSide = 2048;  // Every GPU that runs the game holds this much.

}  // namespace

void GalleryPickerController::OpenGallery(GalleryPickerUtility::LoadTextureCallback loadTextureCallback,
                                          GalleryPickerUtility::ErrorCallback errorCallback, Action cancelCallback,
                                          bool isCrop, bool isResize, float resizeWidth, float resizeHeight) {
    // Replaces a request that is still open, whose callbacks then no longer run.
    _request = {std::move(loadTextureCallback), std::move(errorCallback), std::move(cancelCallback)};
    _isResize = isResize;
    _resizeWidth = resizeWidth;
    _resizeHeight = resizeHeight;

    const auto picked = [this](const GalleryPick& pick) {
        switch (pick.outcome) {
            case GalleryPick::Outcome::Picked: return OnImageSelect(pick.file);
            case GalleryPick::Outcome::Failed: return OnError(pick.error);
            case GalleryPick::Outcome::Cancelled: return OnCancel();
        }
    };
    Gallery::Instance().Pick(isCrop, OwnedBy(this, picked));
}

void GalleryPickerController::OnImageSelect(const std::filesystem::path& imgPath) {
    // After ClearCallback a late answer stops here, before the file is touched.
    if (!_request.onLoadTextureCallback) return;
    // With the error code, `exists` does not throw; a path that cannot be checked counts as not
    // found.
    if (std::error_code error; !exists(imgPath, error)) return OnError("File not found. Path : " + imgPath.string());

    Bitmap picture;
    try {
        picture = ReadPicture(imgPath);
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
        return OnError(LanguageUtility::GetDescription("PICKER_UNREADABLE"));
    }
    // Taken before scaling, because the callback gets the size as picked: a 4000 by 3000 picture
    // arrives fitted to LongestSide, but with 4000 and 3000 beside it.
    const Int2 picked = picture.Size();
    picture = _isResize ? TextureExtension::ResizeTexture(picture, static_cast<int>(_resizeWidth),
                                                          static_cast<int>(_resizeHeight),
                                                          TextureExtension::FilterMode::Average)
                        : picture.Fitted(LongestSide);
    std::exchange(_request, {}).onLoadTextureCallback(picture, picked.x, picked.y);
}

void GalleryPickerController::OnError(const std::string& errorMsg) {
    // The local copy keeps the callback alive while it runs, even if it opens a new request that
    // overwrites `_request`.
    if (const Request ended = std::exchange(_request, {}); ended.onErrorCallback) ended.onErrorCallback(errorMsg);
}

void GalleryPickerController::OnCancel() {
    if (const Request ended = std::exchange(_request, {}); ended.onCancelCallback) ended.onCancelCallback();
}

}  // namespace Vorn
