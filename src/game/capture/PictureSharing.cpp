/*
 * Hands a picture file to the share sheet after a short delay, or saves it to the album first.
 * Both routes end in Share.
 */
#include "game/capture/PictureSharing.h"

#include "data/tables/lookups/LanguageUtility.h"
#include "engine/core/Files.h"
#include "framework/util/CommonUtility.h"
#include "game/capture/CaptureScreenShotUtility.h"
#include "platform/services/Gallery.h"
#include "services/Notice.h"
#include "services/ShareUtility.h"

namespace Vorn::PictureSharing {

using LanguageUtility::GetDescription;

void Share(std::filesystem::path file) {
    constexpr float Delay = 0.3F;
    const auto openSheet = [file = std::move(file)] {
        ShareUtility::ShareTexture({}, GetDescription("MAIN_SHARE_CONTENTS"), GetDescription("SHARE_TITLE"), file);
    };
    CommonUtility::InvokeDelay(openSheet, Delay);
}

void SaveAndShare(std::filesystem::path file) {
    using namespace CaptureScreenShotUtility;
    // Holds its own copy of the path, which stays valid however late the album answers.
    const auto saved = [file](bool success, const std::string& where) {
        if (!success) Notice::Tell("PICTURE_SAVE_FAILED");
        Share(success ? std::filesystem::path(where) : file);
    };
    // The file is a PNG already, so its bytes need no second encoding.
    const std::optional<std::string> bytes = Files::Read(file);
    // An unreadable file counts as a refused save: she is told, and Share still gets the original
    // path.
    if (!bytes) return saved(false, {});
    Gallery::Instance().Save(*bytes, GetScreenShotPictureFolder(), GetScreenShotFileNamePicture(), saved);
}

}  // namespace Vorn::PictureSharing
