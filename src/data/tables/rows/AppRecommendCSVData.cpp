/*
 * Maps the columns of the recommended apps onto the row and looks up an app's name by its key.
 */
#include "data/tables/rows/AppRecommendCSVData.h"

#include "data/csv/CSVColumn.h"
#include "data/tables/lookups/LanguageUtility.h"

namespace Vorn {

void AppRecommendCSVData::Describe(Type<AppRecommendCSVData>& type) {
    using Row = AppRecommendCSVData;
    type.Field("Index", &Row::Index, CSVColumn::PrimaryKey)
        .Field("AppNameDescriptionKey", &Row::_appNameDescriptionKey)
        .Field("ThumbnailFileName", &Row::ThumbnailFileName)
        .Field("URL_AOS", &Row::_url_AOS)
        .Field("URL_IOS", &Row::_url_iOS)
        .Field("RewardIndex", &Row::RewardIndex);
}

// Looked up at each call, so the name follows a change of the language option.
std::string AppRecommendCSVData::AppName() const { return LanguageUtility::GetDescription(_appNameDescriptionKey); }

}  // namespace Vorn
