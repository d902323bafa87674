/*
 * Maps a motion's own columns onto the row, on top of the shared catalogue ones.
 */
#include "data/tables/rows/AvatarAnimationCSVData.h"

namespace Vorn {

void AvatarAnimationCSVData::Describe(Type<AvatarAnimationCSVData>& type) {
    using Row = AvatarAnimationCSVData;
    // Base brings in the shared columns, with Index as the primary key.
    type.Base<CatalogueCSVData>()
        .Field("Gender", &Row::Gender)
        .Field("ADPackageItemIndex", &Row::ADPackageItemIndex)
        .Field("AnimationFileName", &Row::AnimationFileName)
        .Field("AnimationFileFolder", &Row::AnimationFileFolder)
        .Field("DragWidth", &Row::DragWidth)
        .Field("DragHeight", &Row::DragHeight);
}

}  // namespace Vorn
