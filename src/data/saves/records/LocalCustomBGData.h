#pragma once

#include <string_view>
#include <vector>

#include "data/saves/pictures/DroppedPictures.h"
#include "data/saves/pictures/LazySprite.h"

namespace Vorn {

/// The backgrounds that the player made from photos, newest first. Every picture file that this deletes goes when
/// the record is next saved.
class LocalCustomBGData {
public:
    struct CustomBGData {
        static void Describe(Type<CustomBGData>& type);

        int Index = 0;
        LazySprite CustomBGSprite;
    };

    static constexpr std::string_view DataPath = "/Data/CustomBG.data";
    static void Describe(Type<LocalCustomBGData>& type);

    int CustomBGCount() const { return static_cast<int>(CustomBGList.size()); }
    /// One past the largest index; 0 for an empty list.
    int GetNextMinIndex() const;
    /// Null when there is none.
    const CustomBGData* GetCustomBGData(int index) const;
    Asset<Sprite> GetCustomBGSprite(int index) const;

    /// For a picture that is on disk already. The oldest background makes way when there are too many.
    void AddCustomBGData(int index);
    void RemoveOverData();
    /// The entry, if there is one, and the picture.
    void DeleteCustomBGData(int index);
    /// Only the picture.
    void DeleteCustomBG(int index);
    void DeleteCustomBGAll();
    /// Entries and pictures.
    void Clear();

    void LoadCustomBGSprite(int index);
    void LoadCustomBGSpriteAll();

    void OnLoaded() { LoadCustomBGSpriteAll(); }
    void OnSaved() { _dropped.Delete(); }

    std::vector<CustomBGData> CustomBGList;

private:
    DroppedPictures _dropped;
};

}  // namespace Vorn
