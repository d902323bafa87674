#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/csv/CSVConverter.h"
#include "data/csv/CSVParser.h"

namespace Vorn {

/// Fills rows of one described type from the lines of one table: a header, a type row, then a row to a line.
class CSVHostMapper {
public:
    explicit CSVHostMapper(const TypeInfo& rowType) : _rowType(rowType) {}

    /// Takes the next line, and tells whether it was a data line that is now in `row`. Throws DataParserException.
    bool Read(CSVParser::Cells cells, void* row);

    /// The first field marked as the key. Throws DataParserException when the table has no column for it.
    const FieldInfo& PrimaryKey() const;

private:
    struct Column {
        const FieldInfo* field = nullptr;  // Null when no field names the column.
        CSVConverter parser = nullptr;
        std::unordered_map<std::string, std::uint32_t> _bitEnumNameList;
    };

    void InitializeColumn(CSVParser::Cells cells);
    void ColumnType(CSVParser::Cells cells);
    void Parsing(CSVParser::Cells cells, void* row) const;
    static std::string ParserBitEnum(std::string_view cell, const Column& column);

    const TypeInfo& _rowType;
    const FieldInfo* _primaryKey = nullptr;
    std::vector<Column> _column;
    int _lineCount = 0;
};

}  // namespace Vorn
