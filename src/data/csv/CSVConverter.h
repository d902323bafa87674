#pragma once

#include <string_view>

#include "engine/core/describe/TypeInfo.h"

namespace Vorn {

/// Stores a cell in a field of a row. A malformed number is 0, truth value false and colour clear; a malformed
/// enumeration, list or date is a DataParserException.
using CSVConverter = void (*)(std::string_view cell, const FieldInfo& field, void* row);

/// Null for a type that no cell can hold.
CSVConverter GetParser(const FieldKind& kind);

}  // namespace Vorn
