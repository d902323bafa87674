#pragma once

#include <filesystem>

#include "engine/image/Bitmap.h"

/// Passes a captured picture on.
namespace Vorn::PictureSharing {

/// Opens the share sheet for the file with the game's own words, 0.3 s from now so that the flash is over.
void Share(std::filesystem::path file);

/// Adds the picture to the album, telling the player if that fails, and shares its file either way.
void SaveAndShare(const Bitmap& picture, std::filesystem::path file);

}  // namespace Vorn::PictureSharing
