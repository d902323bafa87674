#pragma once

#include <string>

#include "data/GameEnums.h"
#include "engine/core/DateTime.h"
#include "engine/core/describe/Type.h"

namespace Vorn {

/// What parts, motions, decoration items and presets have in common. Visibility and newness are judged at the launch
/// time, so the lists never change under the player's finger.
struct CatalogueCSVData {
    static void Describe(Type<CatalogueCSVData>& type);

    bool IsView() const;
    /// May hold for a row that is not visible.
    bool IsNew() const;

    int Index = 0;
    int _isView = 0;
    DateTime ViewDateTime;
    DateTime NewEndDateTime;
    Vorn::PurchaseType PurchaseType{};
    std::string ThumbnailFileName;
    std::string ThumbnailFileFolder;
};

}  // namespace Vorn
