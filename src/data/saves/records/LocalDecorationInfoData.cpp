/*
 * Keeps the player's saved rooms and ties each to a thumbnail file through its index. A new room
 * is built in full and then put at the front; a deleted one leaves the list at once, while its
 * picture waits in _dropped for OnSaved. After loading, OnLoaded limits the placement numbers of
 * the items in every room and attaches the thumbnails.
 */
#include "data/saves/records/LocalDecorationInfoData.h"

#include "data/saves/pictures/PictureFiles.h"
#include "data/saves/records/RecordRules.h"

namespace Vorn {
namespace {

constexpr auto ByIndex = &DecorationInfoData::Index;

/// Far beyond anything a finger can reach, yet small enough that products of such numbers stay finite.
constexpr float Reach = 1e6F;

void LoadThumbnail(DecorationInfoData& room) {
    room.Thumbnail = LazySprite::OfFile(PictureFiles::GetScreenShotPath(room.Index));
}

void MendPlacement(Vec3& position, Vec3& scale, Quat& rotation) {
    position = glm::clamp(position, -Reach, Reach);
    scale = glm::clamp(scale, -Reach, Reach);
    // Compares the squared length with 1: a quaternion of zeros gives 0 and is replaced, and so is
    // one of length 2, which gives 4. The test is negated so that a NaN, for which the comparison
    // is false, is replaced too.
    if (!(std::abs(glm::dot(rotation, rotation) - 1) < 0.1F)) rotation = Quat();
}

template <class Placed>
void MendSolid(Placed& placed) {
    MendPlacement(placed.Position, placed.Scale, placed.Rotation);
    placed.ZValue = std::clamp(placed.ZValue, -Reach, Reach);
}

// Speech bubbles come through here as well, by their DecorationUI part.
void MendFlat(DecorationUI& item) { MendPlacement(item.Position, item.Scale, item.Rotaion); }

}  // namespace

void LocalDecorationInfoData::Describe(Type<LocalDecorationInfoData>& type) {
    type.Field("DecorationInfoDataList", &LocalDecorationInfoData::DecorationInfoDataList);
}

int LocalDecorationInfoData::GetNextDecorationIndex() const {
    return RecordRules::SmallestFreeIndex(DecorationInfoDataList, ByIndex);
}

// The pointer leads into the list, so adding or deleting a room can leave it dangling.
const DecorationInfoData* LocalDecorationInfoData::GetDecorationInfo(int index) const {
    return RecordRules::Find(DecorationInfoDataList, ByIndex, index);
}

Asset<Sprite> LocalDecorationInfoData::GetDecorationThumbnailsprite(int index) const {
    const DecorationInfoData* room = GetDecorationInfo(index);
    return room ? room->Thumbnail.Get() : nullptr;
}

void LocalDecorationInfoData::AddDecorationData(int decorationIndex, int bgItemIndex, bool isCustomBG,
                                                const RoomContents& contents) {
    DecorationInfoData room{decorationIndex, bgItemIndex, isCustomBG};
    room.AddContents(contents);
    LoadThumbnail(room);
    DecorationInfoDataList.insert(DecorationInfoDataList.begin(), std::move(room));
    // Freed numbers are handed out again: with room 2 of 1, 2 and 3 deleted, the next room is 2,
    // and the old picture of that name may still be waiting for its deletion.
    _dropped.Keep(PictureFiles::GetScreenShotPath(decorationIndex));
}

void LocalDecorationInfoData::DeleteDecorationData(int decorationIndex) {
    if (RecordRules::Remove(DecorationInfoDataList, ByIndex, decorationIndex)) {
        _dropped.Drop(PictureFiles::GetScreenShotPath(decorationIndex));
    }
}

void LocalDecorationInfoData::LoadDecorationThumbnail(int index) {
    if (auto* room = RecordRules::Find(DecorationInfoDataList, ByIndex, index)) LoadThumbnail(*room);
}

void LocalDecorationInfoData::LoadDecorationThumbnailAll() {
    std::ranges::for_each(DecorationInfoDataList, LoadThumbnail);
}

void LocalDecorationInfoData::OnLoaded() {
    for (DecorationInfoData& room : DecorationInfoDataList) {
        for (DecorationCharacter& character : room.DecorationCharacterList) {
            RecordRules::MendGender(character.Gender);
            MendSolid(character);
        }
        std::ranges::for_each(room.DecorationObjectList, MendSolid<DecorationObject>);
        std::ranges::for_each(room.DecorationUIList, MendFlat);
        std::ranges::for_each(room.DecorationUISpeechBubbleList, MendFlat);
    }
    LoadDecorationThumbnailAll();
}

}  // namespace Vorn
