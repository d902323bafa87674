#pragma once

#include <filesystem>
#include <string>

namespace Vorn::ShareUtility {

/// Opens the device's share sheet for one picture file. Screens go through PictureSharing.
void ShareTexture(std::string subject, std::string bodyText, std::string title, std::filesystem::path filePath);

}  // namespace Vorn::ShareUtility
