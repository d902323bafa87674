#pragma once

#include <string_view>
#include <vector>

#include "data/GameEnums.h"
#include "data/saves/pictures/DroppedPictures.h"
#include "data/saves/pictures/LazySprite.h"

namespace Vorn {

/// A saved doll. Its parts and motion may be ones that no table has.
struct LocalCharacter {
    static void Describe(Type<LocalCharacter>& type);

    int CharacterIndex = 0;  ///< From 1. It also names the picture file.
    Vorn::Gender Gender{};
    std::vector<int> PartsList;  ///< In the order they were put on.
    int MotionIndex = 0;
    LazySprite Thumbnail;
};

/// The player's saved dolls.
class LocalCharacterInfoData {
public:
    static constexpr std::string_view DataPath = "/Data/CharacterInfo.data";
    static void Describe(Type<LocalCharacterInfoData>& type);

    /// The smallest free index from 1.
    int GetNextCharacterIndex() const;
    /// Null when there is none.
    const LocalCharacter* GetCharacterInfo(int characterIndex) const;

    /// A new character goes to the front; one that exists is changed where it is.
    void InsetCharacter(int characterIndex, Gender gender, std::vector<int> partsList, int motionIndex);
    /// As InsetCharacter, but a new one goes to the end.
    void AddCharacter(int characterIndex, Gender gender, std::vector<int> partsList, int motionIndex);
    void ChangeCharacterInfo(int characterIndex, Gender gender, std::vector<int> partsList, int motionIndex);
    /// Its picture file goes when the record is next saved.
    void DeleteCharacter(int characterIndex);
    /// The picture files stay.
    void Clear() { CharacterList.clear(); }

    void LoadCharacterThumbnail(int characterIndex);
    void LoadCharacterThumbnailAll();

    void OnLoaded();
    void OnSaved() { _dropped.Delete(); }

    std::vector<LocalCharacter> CharacterList;

private:
    DroppedPictures _dropped;
};

}  // namespace Vorn
