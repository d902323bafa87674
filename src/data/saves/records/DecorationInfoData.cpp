/*
 * Fills a room's lists of placed items, either one item at a time or from the whole contents of a
 * stage, and describes the room's fields by name. The Add methods append without looking for
 * duplicates, so a room that is to be filled afresh needs Clear first.
 */
#include "data/saves/records/DecorationInfoData.h"

#include "data/tables/catalogue/DecorationItemUtility.h"

namespace Vorn {

void DecorationInfoData::Describe(Type<DecorationInfoData>& type) {
    using Self = DecorationInfoData;
    type.Field("Index", &Self::Index)
        .Field("BGItemIndex", &Self::BGItemIndex)
        .Field("IsCustomBG", &Self::IsCustomBG)
        .Field("DecorationCharacterList", &Self::DecorationCharacterList)
        .Field("DecorationObjectList", &Self::DecorationObjectList)
        .Field("DecorationUIList", &Self::DecorationUIList)
        .Field("DecorationUISpeechBubbleList", &Self::DecorationUISpeechBubbleList)
        .Field("Thumbnail", &Self::Thumbnail);
}

void DecorationInfoData::AddCharacter(Gender gender, std::vector<int> partsList, int animationIndex, Vec3 position,
                                      Vec3 scale, Quat rotation, float zValue) {
    // The braces fill the members in their declared order, which is not that of the parameters:
    // the animation index comes third in the call but last in the struct.
    DecorationCharacterList.push_back(
        {gender, std::move(partsList), position, scale, rotation, zValue, animationIndex});
}

void DecorationInfoData::AddObject(int itemIndex, Vec3 position, Vec3 scale, Quat rotation, float zValue) {
    DecorationObjectList.push_back({itemIndex, position, scale, rotation, zValue});
}

void DecorationInfoData::AddUI(int itemIndex, Vec3 position, Vec3 scale, Quat rotation) {
    DecorationUIList.push_back({itemIndex, position, scale, rotation});
}

void DecorationInfoData::AddSpeechBubble(int itemIndex, std::string descriptionText, Vec3 position, Vec3 scale,
                                         Quat rotation) {
    // The inner braces fill the index and placement that a bubble shares with the other flat
    // items; the text follows them.
    DecorationUISpeechBubbleList.push_back({{itemIndex, position, scale, rotation}, std::move(descriptionText)});
}

void DecorationInfoData::AddContents(const RoomContents& contents) {
    for (const auto& character : contents.characters) DecorationCharacterList.push_back(character);
    for (const auto& object : contents.objects) DecorationObjectList.push_back(object);
    for (const auto& item : contents.uiItems) {
        // An item without a table row gives null and is left out, whereas characters and objects
        // are copied without a lookup.
        const DecorationItemCSVData* row = DecorationItemUtility::GetDecorationItemInfo(item.ItemIndex);
        if (row && row->IsUIItem()) DecorationUISpeechBubbleList.push_back(item);
    }
}

void DecorationInfoData::Clear() {
    DecorationCharacterList.clear();
    DecorationObjectList.clear();
    DecorationUIList.clear();
    DecorationUISpeechBubbleList.clear();
}

}  // namespace Vorn
