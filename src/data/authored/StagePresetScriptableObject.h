#pragma once

#include <vector>

#include "data/saves/pictures/LazySprite.h"
#include "data/saves/records/RoomContents.h"

namespace Vorn {

/// A doll that a mission stage lends the player.
struct StageCharacterData {
    static void Describe(Type<StageCharacterData>& type);

    Vorn::Gender Gender{};
    std::vector<int> PartsList;
    int AnimationIndex = 0;
    LazySprite CharacterThumbnail;
};

/// A mission stage: its background, its dolls and the items it recommends.
struct StagePresetScriptableObject {
    static void Describe(Type<StagePresetScriptableObject>& type);

    /// By position in the list; null outside it.
    const StageCharacterData* GetCharacterData(int characterIndex) const;
    Asset<Sprite> GetCharacterThumbnail(int characterIndex) const;
    /// Empty for a category that is not made of decoration items.
    std::vector<int> GetDecorationItemIndexList(ThumbnailType thumbnailType) const;
    bool IsRecommandItem(ThumbnailType thumbnailType, int itemIndex) const;

    /// For authoring: sets the background and appends what stands on a stage.
    void SetData(int bgItemIndex, const RoomContents& contents);

    int BGItemIndex = 0;
    std::vector<StageCharacterData> StageCharacterList;
    std::vector<int> StageDecorationObjectList;
    std::vector<int> StageDecorationUIList;
    std::vector<int> StageSpeechBubbleUIList;
};

}  // namespace Vorn
