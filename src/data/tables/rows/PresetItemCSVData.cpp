/*
 * Maps a preset's object name and folder, on top of the shared catalogue columns.
 */
#include "data/tables/rows/PresetItemCSVData.h"

namespace Vorn {

void PresetItemCSVData::Describe(Type<PresetItemCSVData>& type) {
    type.Base<CatalogueCSVData>()
        .Field("ObjectFileName", &PresetItemCSVData::ObjectFileName)
        .Field("ObjectFileFolder", &PresetItemCSVData::ObjectFileFolder);
}

}  // namespace Vorn
