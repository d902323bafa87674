#pragma once

#include "data/tables/rows/CatalogueCSVData.h"

namespace Vorn {

/// Something a doll can wear.
struct PartsCSVData : CatalogueCSVData {
    static void Describe(Type<PartsCSVData>& type);

    /// Covers several slots. A row that covers exactly `Set` does not count.
    bool IsSetParts() const;

    int ADPackageItemIndex = 0;
    std::string ObjectFileName;
    std::string ObjectFileFolder;
    Vorn::Gender Gender{};  ///< Anything but Male and Female fits both bodies.
    Vorn::Parts Parts{};
};

}  // namespace Vorn
