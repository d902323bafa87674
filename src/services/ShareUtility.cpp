#include "services/ShareUtility.h"

#include "platform/services/ShareSheet.h"

namespace Vorn::ShareUtility {

void ShareTexture(std::string subject, std::string bodyText, std::string title, std::filesystem::path filePath) {
    // The order is that of SharedPicture's fields. Three of them are strings, so a swap would
    // still compile.
    ShareSheet::Instance().Share({std::move(subject), std::move(bodyText), std::move(title), std::move(filePath)});
}

}  // namespace Vorn::ShareUtility
