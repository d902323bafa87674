#pragma once

#include <filesystem>

/// Passes a captured picture on.
namespace Vorn::PictureSharing {

/// Opens the share sheet for the file with the game's own words, 0.3 s from now so that the flash is over.
void Share(std::filesystem::path file);

/// Adds a copy of the picture file to the album and shares the copy, which lasts where the file may be overwritten by
/// the next capture. When the album refuses it, she is told so and the file itself is shared.
void SaveAndShare(std::filesystem::path file);

}  // namespace Vorn::PictureSharing
