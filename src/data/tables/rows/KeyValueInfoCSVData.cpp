/*
 * Maps a named text's two columns, Key being the primary key; PreferenceCSVData shares this
 * mapping.
 */
#include "data/tables/rows/KeyValueInfoCSVData.h"

#include "data/csv/CSVColumn.h"

namespace Vorn {

void KeyValueInfoCSVData::Describe(Type<KeyValueInfoCSVData>& type) {
    type.Field("Key", &KeyValueInfoCSVData::Key, CSVColumn::PrimaryKey).Field("Value", &KeyValueInfoCSVData::Value);
}

}  // namespace Vorn
