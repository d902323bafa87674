#pragma once

#include "data/tables/rows/CatalogueCSVData.h"

namespace Vorn {

/// A background, vehicle, pet, sticker or speech bubble. Sizes are in canvas units.
struct DecorationItemCSVData : CatalogueCSVData {
    static void Describe(Type<DecorationItemCSVData>& type);

    /// Placed as a 3D object.
    bool IsObjectItem() const { return ItemType == DecorationItemType::Vehicle || ItemType == DecorationItemType::Pet; }
    /// Placed as a picture: a sticker or a speech bubble.
    bool IsUIItem() const {
        return ItemType == DecorationItemType::UI || ItemType == DecorationItemType::Speech_Bubble;
    }

    int ADPackageItemIndex = 0;
    DecorationItemType ItemType{};
    std::string ObjectFileName;
    std::string ObjectFileFolder;
    float SpeechBubbleWidth = 0;
    float SpeechBubbleHeight = 0;
    float SpeechBubbleInputOffsetX = 0;
    float SpeechBubbleInputOffsetY = 0;
    Color SpeechBubbleTextColor = Color::Clear();
    int SpeechBubbleCharacterLimit = 0;
    float ObjectDragSizeX = 0;
    float ObjectDragSizeY = 0;
};

}  // namespace Vorn
