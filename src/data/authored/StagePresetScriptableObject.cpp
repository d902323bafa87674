/*
 * Answers what a mission stage lends and recommends, and fills such a stage from a room's
 * contents. The recommended items sit in separate lists by kind; GetDecorationItemIndexList picks
 * the list for a category, and IsRecommandItem searches whatever it returns. SetData sorts items
 * into the same lists.
 */
#include "data/authored/StagePresetScriptableObject.h"

#include <algorithm>

#include "data/tables/catalogue/DecorationItemUtility.h"

namespace Vorn {

void StageCharacterData::Describe(Type<StageCharacterData>& type) {
    using Self = StageCharacterData;
    type.Field("Gender", &Self::Gender)
        .Field("PartsList", &Self::PartsList)
        .Field("AnimationIndex", &Self::AnimationIndex)
        .Field("CharacterThumbnail", &Self::CharacterThumbnail);
}

void StagePresetScriptableObject::Describe(Type<StagePresetScriptableObject>& type) {
    using Self = StagePresetScriptableObject;
    type.Field("BGItemIndex", &Self::BGItemIndex)
        .Field("StageCharacterList", &Self::StageCharacterList)
        .Field("StageDecorationObjectList", &Self::StageDecorationObjectList)
        .Field("StageDecorationUIList", &Self::StageDecorationUIList)
        .Field("StageSpeechBubbleUIList", &Self::StageSpeechBubbleUIList);
}

// The pointer leads into StageCharacterList, so a later SetData, which appends to that list, may
// leave it dangling.
const StageCharacterData* StagePresetScriptableObject::GetCharacterData(int characterIndex) const {
    // The signed size keeps the comparison with an int correct; with two dolls, 0 and 1 are
    // listed, -1 and 2 are not.
    const bool listed = characterIndex >= 0 && characterIndex < std::ssize(StageCharacterList);
    return listed ? &StageCharacterList[characterIndex] : nullptr;
}

Asset<Sprite> StagePresetScriptableObject::GetCharacterThumbnail(int characterIndex) const {
    const StageCharacterData* character = GetCharacterData(characterIndex);
    return character ? character->CharacterThumbnail.Get() : nullptr;
}

std::vector<int> StagePresetScriptableObject::GetDecorationItemIndexList(ThumbnailType thumbnailType) const {
    switch (thumbnailType) {
        // The single background is wrapped in a list, so that the search in IsRecommandItem works
        // for it too.
        case ThumbnailType::BG: return {BGItemIndex};
        case ThumbnailType::SpeechBubble: return StageSpeechBubbleUIList;
        case ThumbnailType::Decoration_2D: return StageDecorationUIList;
        case ThumbnailType::Decoration_3D: return StageDecorationObjectList;
        // An empty list here makes IsRecommandItem false for the remaining categories.
        default: return {};
    }
}

bool StagePresetScriptableObject::IsRecommandItem(ThumbnailType thumbnailType, int itemIndex) const {
    return std::ranges::count(GetDecorationItemIndexList(thumbnailType), itemIndex) > 0;
}

void StagePresetScriptableObject::SetData(int bgItemIndex, const RoomContents& contents) {
    BGItemIndex = bgItemIndex;
    // The thumbnail is not given, so it keeps its default value.
    for (const auto& doll : contents.characters)
        StageCharacterList.push_back({doll.Gender, doll.PartsList, doll.AnimationIndex});
    for (const auto& object : contents.objects) StageDecorationObjectList.push_back(object.ItemIndex);
    for (const auto& item : contents.uiItems) {
        const DecorationItemCSVData* row = DecorationItemUtility::GetDecorationItemInfo(item.ItemIndex);
        // An item whose row is unknown or is not a UI item is skipped. Of the rest, type UI goes
        // to the decoration list and other types to the speech bubbles.
        if (!row || !row->IsUIItem()) continue;
        (row->ItemType == DecorationItemType::UI ? StageDecorationUIList : StageSpeechBubbleUIList)
            .push_back(item.ItemIndex);
    }
}

}  // namespace Vorn
