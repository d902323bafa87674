/*
 * Fills an empty data folder with characters, rooms, a photo background and posts by running the
 * game and adding to its save data. Make fixes the order, because the steps build on each other:
 * the main scene pictures the characters, the photo needs the last room on the screen, and the
 * posts link to the rooms' thumbnails. A failure at any step throws, so Make returns only when
 * everything was written.
 */
#include "bench/veteran/VeteranProfile.h"

#include <stdexcept>

#include "bench/Player.h"
#include "bench/RandomScenery.h"
#include "data/saves/OffLineDataManager.h"
#include "data/saves/pictures/PictureFiles.h"
#include "data/tables/lookups/StageUtility.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "game/capture/CameraShots.h"
#include "game/capture/CaptureScreenShotUtility.h"
#include "game/room/Room.h"

namespace Vorn::VeteranProfile {
namespace {

// Draws what both cameras see at the given size. A capture that gives nothing and a file that
// cannot be written end in the same exception.
void Photograph(Int2 size, const std::filesystem::path& path) {
    const auto picture = CameraShots::Whole({UICameraType::DefaultCamera, UICameraType::ObjectCamera}, size);
    if (!picture || !PictureFiles::SaveScreenShotLocal(*picture, path)) {
        throw std::runtime_error("cannot make " + path.string());
    }
}

/// The main scene takes their pictures, as it does for any that were saved before the migration.
void AddCharacters(OffLineDataManager& saves) {
    for (int index = 1; index <= Characters; ++index) {
        const DecorationCharacter doll = RandomScenery::Doll();
        saves.CharacterInfo().AddCharacter(index, doll.Gender, doll.PartsList, doll.AnimationIndex);
    }
    saves.UserInfo().SetMigrationComplete(false);
}

void AddRooms(Player& player, OffLineDataManager& saves) {
    for (int room = 0; room < Rooms; ++room) {
        // The rooms grow from 2 dolls to 11, and every second one has a vehicle.
        const auto scenery = RandomScenery::Room({.dolls = 2 + room, .pets = 2, .vehicles = room % 2, .flatItems = 6});
        Room::Restore(scenery);
        player.Play("frames 10");
        // Screenshots and decoration records count from 1 but mission thumbnails from 0: the first
        // room has screenshot 1 and thumbnail 0. Both pictures need the room that was just
        // restored to be on the screen.
        Photograph(Screen::Instance().size, PictureFiles::GetScreenShotPath(room + 1));
        Photograph(CaptureScreenShotUtility::DefaultCaptureProfileSize, PictureFiles::GetMissionThumbnailPath(room));
        // Saves what the room holds after its frames have played, not the contents it was asked to
        // take.
        saves.DecorationInfo().AddDecorationData(room + 1, scenery.BGItemIndex, false, Room::Contents());
    }
}

/// A custom background made from a photo. Her last room's picture on the screen stands for the photo.
void AddPhoto(OffLineDataManager& saves) {
    const int index = saves.CustomBGInfo().GetNextMinIndex();
    // The file and the record must share the index, or the background would not find its picture.
    Photograph(Screen::Instance().size, PictureFiles::CaptureScreenShotLocalBGName(index));
    saves.CustomBGInfo().AddCustomBGData(index);
}

void AddPosts(OffLineDataManager& saves) {
    const std::vector<int> stages = StageUtility::GetStageIndexList();
    for (int post = 0; post < Posts; ++post) {
        // The first ten posts own the thumbnails that AddRooms wrote. Post 123 links to thumbnail
        // 3, so a thousand posts take the space of ten pictures.
        if (post >= Rooms) {
            create_hard_link(PictureFiles::GetMissionThumbnailPath(post % Rooms),
                             PictureFiles::GetMissionThumbnailPath(post));
        }
        saves.MissionInfo().AddClearMissionData(post, stages.at(post % stages.size()), Random::Range(20, 2000));
    }
    saves.MissionInfo().IScelebrityAlarm = true;
}

}  // namespace

void Make(const LaunchOptions& options) {
    // Checked before the game starts, since running it may write to the folder. A folder that does
    // not exist yet is accepted.
    if (exists(options.dataFolder) && !is_empty(options.dataFolder)) {
        throw std::runtime_error(options.dataFolder.string() + " is not empty; name a new folder with --data-dir");
    }
    Player player(options);
    OffLineDataManager& saves = OffLineDataManager::Instance();
    player.ReachTitle();
    // The characters must be in before the main scene is reached, for it takes their pictures.
    AddCharacters(saves);
    player.ReachMain();
    AddRooms(player, saves);
    AddPhoto(saves);
    AddPosts(saves);
    if (!saves.SaveAll()) throw std::runtime_error("cannot save in " + options.dataFolder.string());
}

}  // namespace Vorn::VeteranProfile
