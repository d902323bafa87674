#pragma once

#include <filesystem>

#include "framework/behaviour/DontDestroyOnLoadObject.h"
#include "game/capture/GalleryPickerUtility.h"

namespace Vorn {

/// Keeps the one open request for a picture from the gallery, and loads the file that the picker answers with. Callers
/// go through GalleryPickerUtility.
class GalleryPickerController final : public DontDestroyOnLoadObject<GalleryPickerController> {
public:
    void OpenGallery(GalleryPickerUtility::LoadTextureCallback loadTextureCallback,
                     GalleryPickerUtility::ErrorCallback errorCallback, Action cancelCallback, bool isCrop,
                     bool isResize, float resizeWidth, float resizeHeight);

    // The picker's answers. Each ends the request before it calls back, so a callback may open the next.
    void OnImageSelect(const std::filesystem::path& imgPath);
    void OnError(const std::string& errorMsg);
    void OnCancel();
    void OnVideoSelect(const std::filesystem::path& /*vidPath*/) {}
    void OnImageLoad(const std::filesystem::path& /*imgPath*/, const Bitmap& /*tex*/) {}

    void ClearCallback() { _request = {}; }
    void Clear() { ClearCallback(); }

private:
    struct Request {
        GalleryPickerUtility::LoadTextureCallback onLoadTextureCallback;
        GalleryPickerUtility::ErrorCallback onErrorCallback;
        Action onCancelCallback;
    };

    Request _request;
    bool _isResize = false;
    float _resizeWidth = 512;
    float _resizeHeight = 512;
};

}  // namespace Vorn
