#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/describe/Type.h"

namespace Vorn {

/// A row record's Describe binds its fields to columns by header text, with these flags:
///
///     type.Field("Index", &Row::Index, CSVColumn::PrimaryKey).Field("Parts", &Row::Parts, CSVColumn::BitEnum);
namespace CSVColumn {
constexpr unsigned PrimaryKey = 1;
/// The cell lists names that the type row declares in bit order, as "Enum(A,B,C)".
constexpr unsigned BitEnum = 2;
}  // namespace CSVColumn

/// A text column for which a cell that is not there differs from an empty one.
using OptionalText = std::optional<std::string>;

template <>
struct Codec<OptionalText> {
    static void Read(const Value& value, OptionalText& field, const ReadContext&) {
        field = value.IsNull() ? std::nullopt : OptionalText(value.AsText());
    }
    static Value Write(const OptionalText& field) { return field ? Value(*field) : Value(); }
};

/// As "2027-01-05 10:00:00"; the empty text is the minimum date.
template <>
struct Codec<DateTime> {
    static void Read(const Value& value, DateTime& field, const ReadContext&);
    static Value Write(DateTime field) { return field.ToString(); }
};

}  // namespace Vorn
