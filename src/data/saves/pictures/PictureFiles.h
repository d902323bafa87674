#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/image/Bitmap.h"
#include "engine/render/sprite/Sprite.h"

/// The player's pictures in the data folder: PNG files named after the entries they belong to.
namespace Vorn::PictureFiles {

/// Makes the folders of the captured pictures.
void CreateFolders();

std::filesystem::path GetScreenShotLocalPath();
/// A room picture's name, with a leading slash.
std::string GetScreenShotFileName(int index);

std::filesystem::path GetCharacterPath(int slot);
/// A saved room's picture.
std::filesystem::path GetScreenShotPath(int index);
/// The picture that is being shared.
std::filesystem::path GetTempFilePath();
std::filesystem::path CaptureScreenShotLocalBGName(int bgIndex);
std::filesystem::path GetMissionThumbnailPath(int missionIndex);
std::filesystem::path GetProfilePath();
/// The files whose paths differ from this one in nothing but their number.
std::vector<std::filesystem::path> AllLike(const std::filesystem::path& picture);

/// The save file of the record whose entries the picture belongs to; empty for a picture that no record names.
std::filesystem::path RecordOf(const std::filesystem::path& picture);

/// Replaces the file whole. False for an empty picture or a failed write, and then the old file is untouched. Where a
/// record is about to name the picture, hold a PictureBackup until that record is saved.
[[nodiscard]] bool SaveScreenShotLocal(const Bitmap& picture, const std::filesystem::path& path);

/// Gives a picture a second name, which keeps its present content when the first is replaced or deleted. A kill
/// leaves the second name with the whole picture or without one.
[[nodiscard]] bool KeepAs(const std::filesystem::path& picture, const std::filesystem::path& name);

/// The whole picture, decoded when it is first drawn. Null when the file is missing or is no picture.
Asset<Sprite> GetImage(const std::filesystem::path& path);
inline Asset<Sprite> GetCharacterImage(int slot) { return GetImage(GetCharacterPath(slot)); }
inline Asset<Sprite> GetScreenShotImage(int index) { return GetImage(GetScreenShotPath(index)); }
inline Asset<Sprite> GetMissionImage(int missionIndex) { return GetImage(GetMissionThumbnailPath(missionIndex)); }
inline Asset<Sprite> GetCustomBGImage(int bgIndex) { return GetImage(CaptureScreenShotLocalBGName(bgIndex)); }
/// The pixels of the picture that is being shared.
std::optional<Bitmap> GetTempImageTexture2D();

// These delete at once. The records do not use them: they wait until they are saved.
void RemoveCharacterImage(int slot);
void RemoveScreenShotImage(int index);

}  // namespace Vorn::PictureFiles
