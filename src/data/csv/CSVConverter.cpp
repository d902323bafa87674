/*
 * Turns the text of a cell into a typed field of a row. GetParser looks up a converter by the
 * field's type, and the converter picks the Parse overload for that type at compile time.
 * Enumerations take a separate path through their own reader, since their types are not in the
 * table.
 */
#include "data/csv/CSVConverter.h"

#include <cstdint>
#include <typeindex>
#include <unordered_map>

#include "data/csv/CSVColumn.h"
#include "data/csv/DataParserException.h"
#include "framework/extensions/ParsingExtensions.h"
#include "framework/extensions/TextExtensions.h"

namespace Vorn {
namespace {

template <class T>
std::optional<T> TryParse(std::string_view text) {
    // Text is taken whole and cannot fail, so a list of strings is never rejected.
    if constexpr (std::same_as<T, std::string>) {
        return std::string(text);
    } else {
        return ParsingExtensions::TryParse<T>(text);
    }
}

template <class T>
void Parse(std::string_view cell, T& field) {
    field = TryParse<T>(cell).value_or(T{});
}

template <class T>
void Parse(std::string_view cell, std::vector<T>& field) {
    // An empty cell adds no entries, rather than being split and parsed as a number.
    if (cell.empty()) return;
    for (const std::string_view text : TextExtensions::Split(cell, ',')) {
        // In a list of ints, "1,x" throws at the second entry, when 1 is already in the field.
        std::optional<T> entry = TryParse<T>(text);
        if (!entry) throw DataParserException("'" + std::string(cell) + "' is not a list of numbers");
        field.push_back(std::move(*entry));
    }
}

// For their types these plain overloads win over the template. Case does not matter here: "TRUE"
// is true, but "1" is false.
void Parse(std::string_view cell, bool& field) { field = TextExtensions::ToLower(cell) == "true"; }
void Parse(std::string_view cell, OptionalText& field) { field = cell; }
// Goes through the date codec, so an empty cell is the minimum date.
void Parse(std::string_view cell, DateTime& field) { field = FromValue<DateTime>(std::string(cell)); }
void Parse(std::string_view cell, Color& field) { field = Color::Parse(cell).value_or(Color::Clear()); }

void ParseEnumeration(std::string_view cell, const FieldInfo& field, void* row) {
    // A cell such as "2" reaches the reader as a number, and other text as a name.
    const auto number = TryParse<std::int64_t>(cell);
    field.kind->read(number ? Value(*number) : Value(std::string(cell)), field.address(row), {});
}

template <class... T>
std::unordered_map<std::type_index, CSVConverter> ConvertersOf() {
    // Expands to one entry per type; the lambda captures nothing, so it converts to the plain
    // function pointer.
    return {{typeid(T),
             [](std::string_view cell, const FieldInfo& field, void* row) { Parse(cell, *field.As<T>(row)); }}...};
}

}  // namespace

CSVConverter GetParser(const FieldKind& kind) {
    static const auto converters =
        ConvertersOf<bool, std::uint8_t, std::int16_t, std::uint16_t, int, unsigned, std::int64_t, std::uint64_t, float,
                     double, std::string, OptionalText, std::vector<std::string>, std::vector<int>,
                     std::vector<unsigned>, std::vector<float>, DateTime, Color>();
    if (kind.names) return ParseEnumeration;
    const auto found = converters.find(kind.type);
    return found == converters.end() ? nullptr : found->second;
}

}  // namespace Vorn
