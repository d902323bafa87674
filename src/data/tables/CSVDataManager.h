#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/csv/CSVDictionary.h"
#include "data/tables/rows/AppRecommendCSVData.h"
#include "data/tables/rows/AvatarAnimationCSVData.h"
#include "data/tables/rows/DecorationItemCSVData.h"
#include "data/tables/rows/IntersstitialAdCSVData.h"
#include "data/tables/rows/ItemSetCSVData.h"
#include "data/tables/rows/LanguageCSVData.h"
#include "data/tables/rows/LocalPushRewardCSVData.h"
#include "data/tables/rows/PartsCSVData.h"
#include "data/tables/rows/PresetItemCSVData.h"
#include "data/tables/rows/SkinCSVData.h"
#include "data/tables/rows/StageCSVData.h"
#include "engine/core/Runtime.h"

namespace Vorn {

/// The two copies of a table. A downloaded copy that has rows hides the whole built-in one.
template <class Rows>
struct CSVTable {
    const Rows& InUse() const { return downloaded.empty() ? builtIn : downloaded; }

    Rows builtIn;
    Rows downloaded;
};

/// The game's twelve tables.
struct CSVTables {
    template <class Row, class Key = int>
    using Keyed = CSVTable<CSVDictionary<Key, Row>>;

    Keyed<LanguageCSVData, std::string> LANGUAGE;
    Keyed<PartsCSVData> PARTSINFO;
    Keyed<DecorationItemCSVData> DECORATIONITEMINFO;
    Keyed<AvatarAnimationCSVData> AVATAR_ANIMATION_INFO;
    Keyed<IntersstitialAdCSVData, ABTestType> INTERSTITIAL_AD_INFO;
    Keyed<PresetItemCSVData> PRESET_ITEM_INFO;
    Keyed<SkinCSVData> SKIN_INFO;
    Keyed<StageCSVData> STAGE_INFO;
    Keyed<ADPackageItemCSVData> AD_PACKAGE_ITEM_INFO;
    CSVTable<std::vector<LocalPushRewardCSVData>> LOCAL_PUSH_REWARD_INFO;
    Keyed<AppRecommendCSVData> APP_RECOMMEND_INFO;
    Keyed<AppRecommendRewardCSVData> APP_RECOMMEND_REWARD_INFO;

    // The parts that fit each body, in table order.
    CSVTable<std::vector<PartsCSVData>> PARTSINFO_MALE;
    CSVTable<std::vector<PartsCSVData>> PARTSINFO_FEMALE;
};

/// Loads and owns the tables. A row that a lookup hands out lasts until its copy is loaded again, which the login
/// sequence does. A table that is missing or malformed is left empty, and the others load all the same.
class CSVDataManager {
public:
    /// The folder of the built-in tables, and the name of the bundle of downloaded ones.
    static constexpr std::string_view CSV_BUNDLE_PATH = "CSVData";

    static CSVDataManager& Instance() { return Runtime::Get<CSVDataManager>(); }
    static const CSVTables& Tables() { return Instance()._tables; }
    CSVDataManager();
    ~CSVDataManager();

    void DefaultLoadCSVData();
    void LoadBundleCSVData();
    bool DefaultLoadedDone() const { return _defaultResourceLoadedDone; }
    bool BundleCSVLoadDone() const { return _bundleCSVLoadDone; }

private:
    void DefaultInitData();
    void BundleInitData();

    CSVTables _tables;
    bool _defaultResourceLoadedDone = false;
    bool _bundleCSVLoadDone = false;
};

}  // namespace Vorn
