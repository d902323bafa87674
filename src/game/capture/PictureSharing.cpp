#include "game/capture/PictureSharing.h"

#include "data/tables/lookups/LanguageUtility.h"
#include "framework/util/CommonUtility.h"
#include "game/capture/CaptureScreenShotUtility.h"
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

void SaveAndShare(const Bitmap& picture, std::filesystem::path file) {
    using namespace CaptureScreenShotUtility;
    const auto saved = [file = std::move(file)](bool success, const std::string&) {
        if (!success) Notice::Tell("PICTURE_SAVE_FAILED");
        Share(file);
    };
    SaveScreenShotPicture(picture, GetScreenShotPictureFolder(), GetScreenShotFileNamePicture(), saved);
}

}  // namespace Vorn::PictureSharing
