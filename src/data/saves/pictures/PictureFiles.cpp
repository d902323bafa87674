/*
 * Builds the paths of the player's pictures in the data folder, and saves, reads, duplicates and
 * deletes the PNG files there. All paths but the profile picture's go through Local. AllLike and
 * RecordOf work the other way, from a path to its kind, by comparing names without their digits,
 * so they depend on the exact names that the path functions build.
 */
#include "data/saves/pictures/PictureFiles.h"

#include "data/saves/records/LocalCharacterInfoData.h"
#include "data/saves/records/LocalCustomBGData.h"
#include "data/saves/records/LocalDecorationInfoData.h"
#include "data/saves/records/LocalMissionData.h"
#include "data/saves/records/LocalUserInfoData.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/image/Png.h"
#include "platform/Folders.h"

namespace Vorn::PictureFiles {
namespace {

namespace fs = std::filesystem;

// Both names start with a slash because Local adds no separator of its own.
constexpr std::string_view CustomBGFolder = "/CustomBG";
constexpr std::string_view MissionFolder = "/MissionThumbnail";

// Joined as text: a path is split into its parts at every step, and start-up names a thousand of these.
fs::path Local(std::string_view name) {
    return fmt::format("{}/LocalScreenShot{}", Folders::Instance().Data().native(), name);
}

// Character_12.png and Character_7.png both become Character_.png. A new kind of picture must
// therefore differ from the others in more than digits, or lie in another folder.
std::string NameWithoutNumber(const fs::path& picture) {
    std::string name = picture.filename();
    std::erase_if(name, [](char c) { return c >= '0' && c <= '9'; });
    return name;
}

}  // namespace

void CreateFolders() {
    std::error_code ignored;
    for (const std::string_view folder : {CustomBGFolder, MissionFolder})
        fs::create_directories(Local(folder), ignored);
}

fs::path GetScreenShotLocalPath() { return Local({}); }
// The spelling is part of the names on disk: with another one, rooms saved earlier would not find
// their pictures.
std::string GetScreenShotFileName(int index) { return fmt::format("/ScreendShot_{}.png", index); }

fs::path GetCharacterPath(int slot) { return Local(fmt::format("/Character_{}.png", slot)); }
fs::path GetScreenShotPath(int index) { return Local(GetScreenShotFileName(index)); }
fs::path GetTempFilePath() { return Local("/ScreendShot_Temp.png"); }
fs::path GetProfilePath() { return Folders::Instance().Data() / "Profile/Profile.png"; }

fs::path CaptureScreenShotLocalBGName(int bgIndex) {
    return Local(fmt::format("{}/CustomBG_{}.png", CustomBGFolder, bgIndex));
}

fs::path GetMissionThumbnailPath(int missionIndex) {
    return Local(fmt::format("{}/Mission_{}.png", MissionFolder, missionIndex));
}

// A folder that cannot be opened gives an empty list. The given picture is in the result too if it
// exists.
std::vector<fs::path> AllLike(const fs::path& picture) {
    std::vector<fs::path> pictures;
    std::error_code error;
    for (fs::directory_iterator file(picture.parent_path(), error); file != end(file); file.increment(error)) {
        if (NameWithoutNumber(*file) == NameWithoutNumber(picture)) pictures.push_back(*file);
    }
    return pictures;
}

fs::path RecordOf(const fs::path& picture) {
    // The 0 is only a sample, since digits are removed before comparing. ScreendShot_Temp.png
    // shares a folder with the room pictures but keeps its Temp, so it matches nothing here.
    const std::pair<fs::path, std::string_view> records[] = {
        {GetCharacterPath(0), LocalCharacterInfoData::DataPath},
        {GetScreenShotPath(0), LocalDecorationInfoData::DataPath},
        {GetMissionThumbnailPath(0), LocalMissionData::DataPath},
        {CaptureScreenShotLocalBGName(0), LocalCustomBGData::DataPath},
        {GetProfilePath(), LocalUserInfoData::DataPath},
    };
    for (const auto& [like, record] : records) {
        // The record paths start with a slash, and joining an absolute path would discard the data
        // folder, hence relative_path.
        if (like.parent_path() == picture.parent_path() && NameWithoutNumber(like) == NameWithoutNumber(picture))
            return Folders::Instance().Data() / fs::path(record).relative_path();
    }
    return {};
}

bool KeepAs(const fs::path& picture, const fs::path& name) {
    std::error_code error;
    // A link also fails when the name is taken. The copy is made then, and its rename replaces the
    // file that had the name.
    fs::create_hard_link(picture, name, error);
    if (!error) return true;
    // Not every file system has links. The copy is made under another name, since it takes time.
    const fs::path copy = name.string() + ".part";
    fs::copy_file(picture, copy, fs::copy_options::overwrite_existing, error);
    if (!error) fs::rename(copy, name, error);
    if (error) Files::Remove(copy);
    return !error;
}

bool SaveScreenShotLocal(const Bitmap& picture, const fs::path& path) {
    const std::string bytes = Png::Encode(picture);
    return !bytes.empty() && Files::Write(path, bytes);
}

Asset<Sprite> GetImage(const fs::path& path) { return Sprite::FromFile(path); }

std::optional<Bitmap> GetTempImageTexture2D() {
    const fs::path path = GetTempFilePath();
    const auto bytes = Files::Read(path);
    if (!bytes) return std::nullopt;
    try {
        return Png::Decode(*bytes, path.string());
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
        return std::nullopt;
    }
}

void RemoveCharacterImage(int slot) { Files::Remove(GetCharacterPath(slot)); }
void RemoveScreenShotImage(int index) { Files::Remove(GetScreenShotPath(index)); }

}  // namespace Vorn::PictureFiles
