/*
 * Maps the columns of the decoration items onto the row, on top of the shared catalogue ones. The
 * speech bubble columns sit beside those of the other item types, so one row type serves them all.
 */
#include "data/tables/rows/DecorationItemCSVData.h"

namespace Vorn {

void DecorationItemCSVData::Describe(Type<DecorationItemCSVData>& type) {
    using Row = DecorationItemCSVData;
    // The quoted names are the table's and may differ from the members': DecorationItemType fills
    // ItemType.
    type.Base<CatalogueCSVData>()
        .Field("ADPackageItemIndex", &Row::ADPackageItemIndex)
        .Field("DecorationItemType", &Row::ItemType)
        .Field("ObjectFileName", &Row::ObjectFileName)
        .Field("ObjectFileFolder", &Row::ObjectFileFolder)
        .Field("SpeechBubbleWidth", &Row::SpeechBubbleWidth)
        .Field("SpeechBubbleHeight", &Row::SpeechBubbleHeight)
        .Field("SpeechBubbleInputOffsetX", &Row::SpeechBubbleInputOffsetX)
        .Field("SpeechBubbleInputOffsetY", &Row::SpeechBubbleInputOffsetY)
        .Field("SpeechBubbleTextColor", &Row::SpeechBubbleTextColor)
        .Field("SpeechBubbleCharacterLimit", &Row::SpeechBubbleCharacterLimit)
        .Field("ObjectDragSizeX", &Row::ObjectDragSizeX)
        .Field("ObjectDragSizeY", &Row::ObjectDragSizeY);
}

}  // namespace Vorn
