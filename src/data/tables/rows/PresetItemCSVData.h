/*
 * Adds to a catalogue row the name and folder of its object file.
 */
#pragma once

#include "data/tables/rows/CatalogueCSVData.h"

namespace Vorn {

/// A ready-made room.
struct PresetItemCSVData : CatalogueCSVData {
    static void Describe(Type<PresetItemCSVData>& type);

    std::string ObjectFileName;
    std::string ObjectFileFolder;
};

}  // namespace Vorn
