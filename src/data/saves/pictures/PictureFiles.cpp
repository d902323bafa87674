#include "data/saves/pictures/PictureFiles.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/image/Png.h"
#include "platform/Folders.h"

namespace Vorn::PictureFiles {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view CustomBGFolder = "/CustomBG";
constexpr std::string_view MissionFolder = "/MissionThumbnail";

// Joined as text: a path is split into its parts at every step, and start-up names a thousand of these.
fs::path Local(std::string_view name) {
    return fmt::format("{}/LocalScreenShot{}", Folders::Instance().Data().native(), name);
}

}  // namespace

void CreateFolders() {
    std::error_code ignored;
    for (const std::string_view folder : {CustomBGFolder, MissionFolder})
        fs::create_directories(Local(folder), ignored);
}

fs::path GetScreenShotLocalPath() { return Local({}); }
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
