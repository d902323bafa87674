#pragma once

#include <string_view>
#include <vector>

#include "data/saves/pictures/DroppedPictures.h"
#include "data/saves/records/DecorationInfoData.h"

namespace Vorn {

/// The player's saved rooms, newest first.
class LocalDecorationInfoData {
public:
    static constexpr std::string_view DataPath = "/Data/DecorationInfo.data";
    static void Describe(Type<LocalDecorationInfoData>& type);

    /// The smallest free index from 1.
    int GetNextDecorationIndex() const;
    /// Null when there is none.
    const DecorationInfoData* GetDecorationInfo(int index) const;
    Asset<Sprite> GetDecorationThumbnailsprite(int index) const;

    /// Never replaces a room: the index comes from GetNextDecorationIndex.
    void AddDecorationData(int decorationIndex, int bgItemIndex, bool isCustomBG, const RoomContents& contents);
    /// Its picture file goes when the record is next saved.
    void DeleteDecorationData(int decorationIndex);
    /// The picture files stay.
    void Clear() { DecorationInfoDataList.clear(); }

    void LoadDecorationThumbnail(int index);
    void LoadDecorationThumbnailAll();

    void OnLoaded();
    void OnSaved() { _dropped.Delete(); }

    std::vector<DecorationInfoData> DecorationInfoDataList;

private:
    DroppedPictures _dropped;
};

}  // namespace Vorn
