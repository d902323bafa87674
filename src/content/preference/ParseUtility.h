#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Value.h"
#include "engine/core/describe/Enum.h"
#include "framework/extensions/ParsingExtensions.h"
#include "framework/extensions/TextExtensions.h"

/// Turns a preference's text into a value.
namespace Vorn::ParseUtility {

/// Throws DataError for a bad number or member name. Only "true", in any case, is true. Any type that is not a number,
/// a text or an enumeration gets its default.
template <class T>
T GetValue(const std::string& text) {
    std::optional<T> value = T{};
    if constexpr (std::same_as<T, bool>) {
        value = TextExtensions::ToLower(text) == "true";
    } else if constexpr (std::same_as<T, std::string>) {
        value = text;
    } else if constexpr (std::is_arithmetic_v<T>) {
        value = ParsingExtensions::TryParse<T>(text);
    } else if constexpr (NamedEnum<T>) {
        value = ParseEnum<T>(text);
    }
    if (!value) throw DataError("\"" + text + "\" is not a value of the type that was asked for");
    return *value;
}

}  // namespace Vorn::ParseUtility
