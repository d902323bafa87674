/*
 * Reads a date cell: empty text becomes the minimum date, and text that does not parse is
 * reported.
 */
#include "data/csv/CSVColumn.h"

namespace Vorn {

void Codec<DateTime>::Read(const Value& value, DateTime& field, const ReadContext&) {
    const std::string& text = value.AsText();
    const auto time = text.empty() ? DateTime::Min() : DateTime::Parse(text);
    if (!time) value.Fail("'" + text + "' is not a date");
    field = *time;
}

}  // namespace Vorn
