#pragma once

#include "data/GameEnums.h"
#include "engine/core/describe/Type.h"

namespace Vorn {

/// The ad counts of one test group.
struct IntersstitialAdCSVData {
    static void Describe(Vorn::Type<IntersstitialAdCSVData>& type);

    ABTestType Type{};
    int SaveIncreaseCount = 0;
    int CaptureIncreaseCount = 0;
    int ViewADCount = 0;
    bool IsSave = false;  ///< The player's ad count is kept from one start to the next.
};

}  // namespace Vorn
