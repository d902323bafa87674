#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/image/Bitmap.h"

namespace Vorn {
class RectTransform;
}

/// Takes the game's pictures behind a white flash. Where they are kept, and reading them back, is PictureFiles'.
///
/// A capture calls back once, some frames later; until then touches and the back key do nothing. It outlives the
/// scene, so a callback that uses a component is wrapped in OwnedBy.
namespace Vorn::CaptureScreenShotUtility {

// The sizes of a character's picture, of a post's, and of the picture to share.
constexpr Int2 CaptureRect{1024, 1024};
constexpr Int2 DefaultCaptureProfileSize{1024, 1024};
constexpr Int2 CaptureChareRect{1440, 2560};

/// On failure `error` is the reason, for Notice::SaveFailed.
using ResultCallback = std::function<void(bool success, const std::string& error)>;
using PictureCallback = std::function<void(std::optional<Bitmap> picture, const std::string& error)>;
/// Saves the record that names a picture that has just been written, usually by OffLineDataManager::TryChange. When it
/// says false, the file is put back as it was and the capture fails with an empty text. It is not called
/// once the scene that asked has gone.
using SaveRecord = std::function<bool()>;

/// The object camera on a transparent ground.
void CaptureScreenShotLocalCharacter(int slot, ResultCallback resultCallback, bool useFlash,
                                     SaveRecord saveRecord = {});
/// The default and object cameras at the screen's size, as a saved room's picture.
void CaptureScreenShotLocalDecoration(int index, ResultCallback resultCallback, SaveRecord saveRecord = {});
/// The default camera at the screen's size.
void CaptureScreenShotLocalCustomBG(int index, ResultCallback resultCallback, SaveRecord saveRecord = {});
/// The chosen cameras, as the picture to share.
void CaptureScreenShotLocalTemp(ResultCallback resultCallback, bool useDefaultCamera, bool useObjectCamera,
                                bool useUICamera);
/// The default and object cameras at the screen's size, into the gallery. The text is the gallery's answer.
void CaptureScreenShotPicture(ResultCallback resultCallback);
/// What the default and object cameras show inside `frame`, as large as fits the square. What lies off the screen is
/// cut away and the rest centred. Nothing is written.
void CaptureScreenShotMission(const RectTransform* frame, PictureCallback pictureCallback);

std::string GetScreenShotPictureFolder();
/// Made of the local date and time.
std::string GetScreenShotFileNamePicture();
/// Adds a picture to the gallery at once, with no flash.
void SaveScreenShotPicture(const Bitmap& picture, const std::string& folder, const std::string& fileName,
                           ResultCallback resultCallback);

}  // namespace Vorn::CaptureScreenShotUtility
