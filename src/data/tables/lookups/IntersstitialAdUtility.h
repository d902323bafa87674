#pragma once

#include "data/tables/rows/IntersstitialAdCSVData.h"

namespace Vorn::IntersstitialAdUtility {

/// The row of a test group, or null.
const IntersstitialAdCSVData* GetInterstitialADInfo(ABTestType type);

}  // namespace Vorn::IntersstitialAdUtility
