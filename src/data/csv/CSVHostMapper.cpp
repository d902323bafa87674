/*
 * Fills the fields of a row from the cells of a table, one line per call. The header line ties
 * columns to fields and their converters, the type row gives each bit-enum column its table of
 * names and bits, and later lines are converted with both. The line counter picks the step, so a
 * mapper serves one table and needs its lines in order. A column that no field names is ignored.
 */
#include "data/csv/CSVHostMapper.h"

#include <algorithm>
#include <stdexcept>

#include "data/csv/CSVColumn.h"
#include "data/csv/DataParserException.h"
#include "framework/extensions/TextExtensions.h"

namespace Vorn {
namespace {

// `part` must not be empty, since an empty one is found at the same place forever.
std::string Without(std::string text, std::string_view part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

bool IsBitEnum(const FieldInfo& field) { return field.flags & CSVColumn::BitEnum; }

}  // namespace

bool CSVHostMapper::Read(CSVParser::Cells cells, void* row) {
    switch (_lineCount++) {
        case 0: InitializeColumn(cells); return false;
        case 1: ColumnType(cells); return false;
        default: Parsing(cells, row); return true;
    }
}

const FieldInfo& CSVHostMapper::PrimaryKey() const {
    if (!_primaryKey) throw DataParserException("The key column is missing");
    return *_primaryKey;
}

void CSVHostMapper::InitializeColumn(CSVParser::Cells cells) {
    _column.resize(cells.size());
    for (const FieldInfo& field : _rowType.Fields()) {
        const CSVConverter parser = GetParser(*field.kind);
        // This comes before the header search, so such a field throws even when the table has no
        // column for it. A bit enum passes here and throws once a cell of its column is read.
        if (!parser && !IsBitEnum(field))
            throw std::logic_error("No cell can hold the field " + std::string(field.name));

        // When a header is repeated, only its first column gets the field.
        const auto header = std::ranges::find(cells, field.name);
        if (header == cells.end()) continue;
        _column[header - cells.begin()] = {&field, parser};
        if (!_primaryKey && (field.flags & CSVColumn::PrimaryKey)) _primaryKey = &field;
    }
}

void CSVHostMapper::ColumnType(CSVParser::Cells cells) {
    if (cells.size() != _column.size()) throw DataParserException("Column 수가 일치하지 않음!");
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Column& column = _column[i];
        if (!column.field || !IsBitEnum(*column.field)) continue;

        // `Enum(A,B,C)` becomes `A,B,C`, which gives A the value 1, B 2 and C 4.
        const std::string names = Without(Without(std::string(cells[i]), "Enum("), ")");
        for (const std::string_view name : TextExtensions::Split(names, ',')) {
            const std::uint32_t bit = 1U << column._bitEnumNameList.size() % 32;
            if (!column._bitEnumNameList.emplace(name, bit).second) throw DataParserException("bitEnum 중복 키");
        }
    }
}

void CSVHostMapper::Parsing(CSVParser::Cells cells, void* row) const {
    // A short line leaves the remaining fields as they were in `row`, and surplus cells are
    // ignored.
    for (std::size_t i = 0; i < std::min(cells.size(), _column.size()); ++i) {
        const Column& column = _column[i];
        if (!column.field) continue;
        if (IsBitEnum(*column.field)) {
            const std::string bits = ParserBitEnum(cells[i], column);
            column.parser(bits, *column.field, row);
        } else {
            column.parser(cells[i], *column.field, row);
        }
    }
}

std::string CSVHostMapper::ParserBitEnum(std::string_view cell, const Column& column) {
    if (!column.parser) throw DataParserException("CSV ParserBitEnum parser is null.");
    std::uint32_t bits = 0;
    for (const std::string_view name : TextExtensions::Split(cell, ',')) {
        const auto bit = column._bitEnumNameList.find(std::string(name));
        if (bit == column._bitEnumNameList.end()) {
            throw DataParserException(" BitEnum 등록된 키가 없음! ColumnType 확인해볼 것 key : " + std::string(name));
        }
        bits |= bit->second;
    }
    // With A = 1 and C = 4, the cell `A,C` becomes the text 5. The signed cast turns a lone bit 31
    // into -2147483648, which still fits a signed 32-bit field.
    return std::to_string(static_cast<std::int32_t>(bits));
}

}  // namespace Vorn
