/*
 * Fills the two copies of the game's tables, one built-in and one downloaded, through one shared
 * path that differs only in its Copy argument. Each pass loads the keyed tables first and then
 * derives the male and female part lists from the parts table of the same copy. Readers never pick
 * a copy themselves: they call InUse(), which prefers the downloaded rows when there are some.
 * Loading a copy again replaces its rows, so row pointers taken from it earlier must not be kept.
 */
#include "data/tables/CSVDataManager.h"

#include "data/csv/CSVUtility.h"
#include "engine/core/Log.h"

namespace Vorn {
namespace {

enum class Copy { BuiltIn, Downloaded };

template <class Rows>
Rows& RowsOf(CSVTable<Rows>& table, Copy copy) {
    return copy == Copy::BuiltIn ? table.builtIn : table.downloaded;
}

// For "Parts" the built-in copy gives the path "CSVData/Parts", and the downloaded one gives
// "CSVData/Parts.csv" with isBundle set. Report relies on that flag to tell the two copies apart.
CSVSource SourceOf(std::string_view name, Copy copy) {
    const bool downloaded = copy == Copy::Downloaded;
    return {.path = fmt::format("{}/{}{}", CSVDataManager::CSV_BUNDLE_PATH, name, downloaded ? ".csv" : ""),
            .bundleName = std::string(CSVDataManager::CSV_BUNDLE_PATH),
            .resource = true,
            .isBundle = downloaded};
}

void Report(const DataParserException& error, const CSVSource& source) {
    if (source.isBundle) {
        Log::Warning("{}:{}: {}; the built-in table stays in use", source.path, error.Line(), error.what());
    } else {
        Log::Error("{}:{}: {}", source.path, error.Line(), error.what());
    }
}

template <class Rows>
void LoadTable(CSVTable<Rows>& table, std::string_view name, Copy copy) {
    const CSVSource source = SourceOf(name, copy);
    Rows& rows = RowsOf(table, copy);
    try {
        rows = std::move(*CSVUtility::Load<Rows>(source));
    } catch (const DataParserException& error) {
        // When Load throws, the assignment has not happened and the rows of an earlier load are
        // still there. Emptying them makes InUse() fall back to the built-in table if this was the
        // downloaded copy.
        rows = {};
        Report(error, source);
    }
}

// Rows are copied, and a row that is neither Male nor Female goes into both lists. With rows Male,
// Female and a third value, each list ends up with two rows. Clearing first keeps a second load
// from doubling the lists.
void SplitPartsByGender(CSVTables& tables, Copy copy) {
    auto& male = RowsOf(tables.PARTSINFO_MALE, copy);
    auto& female = RowsOf(tables.PARTSINFO_FEMALE, copy);
    male.clear();
    female.clear();
    for (const PartsCSVData& row : RowsOf(tables.PARTSINFO, copy)) {
        if (row.Gender != Gender::Female) male.push_back(row);
        if (row.Gender != Gender::Male) female.push_back(row);
    }
}

// The two gender lists are absent because they have no file of their own; SplitPartsByGender
// builds them afterwards.
void LoadTables(CSVTables& tables, Copy copy) {
    LoadTable(tables.LANGUAGE, "Language", copy);
    LoadTable(tables.PARTSINFO, "Parts", copy);
    LoadTable(tables.DECORATIONITEMINFO, "DecorationItem", copy);
    LoadTable(tables.AVATAR_ANIMATION_INFO, "AvatarAnimation", copy);
    LoadTable(tables.INTERSTITIAL_AD_INFO, "IntersstitialAd", copy);
    LoadTable(tables.PRESET_ITEM_INFO, "PresetItem", copy);
    LoadTable(tables.SKIN_INFO, "SkinResourceName", copy);
    LoadTable(tables.STAGE_INFO, "StageList", copy);
    LoadTable(tables.AD_PACKAGE_ITEM_INFO, "ADPackageItem", copy);
    LoadTable(tables.LOCAL_PUSH_REWARD_INFO, "LocalPush", copy);
    LoadTable(tables.APP_RECOMMEND_INFO, "AppRecommend", copy);
    LoadTable(tables.APP_RECOMMEND_REWARD_INFO, "AppRecommendReward", copy);
}

}  // namespace

CSVDataManager::CSVDataManager() = default;
CSVDataManager::~CSVDataManager() = default;

void CSVDataManager::DefaultLoadCSVData() {
    // Lowered during the load and raised only after the gender lists are built. It then says that
    // the pass is over, not that every table has rows.
    _defaultResourceLoadedDone = false;
    LoadTables(_tables, Copy::BuiltIn);
    DefaultInitData();
    _defaultResourceLoadedDone = true;
}

void CSVDataManager::LoadBundleCSVData() {
    _bundleCSVLoadDone = false;
    LoadTables(_tables, Copy::Downloaded);
    // Must follow LoadTables, since it reads the downloaded parts table.
    BundleInitData();
    _bundleCSVLoadDone = true;
}

void CSVDataManager::DefaultInitData() { SplitPartsByGender(_tables, Copy::BuiltIn); }
void CSVDataManager::BundleInitData() { SplitPartsByGender(_tables, Copy::Downloaded); }

}  // namespace Vorn
