/*
 * Finds the ad counts of one test group in the table now in use, by primary key.
 */
#include "data/tables/lookups/IntersstitialAdUtility.h"

#include "data/tables/CSVDataManager.h"

namespace Vorn::IntersstitialAdUtility {

const IntersstitialAdCSVData* GetInterstitialADInfo(ABTestType type) {
    return CSVDataManager::Tables().INTERSTITIAL_AD_INFO.InUse().Find(type);
}

}  // namespace Vorn::IntersstitialAdUtility
