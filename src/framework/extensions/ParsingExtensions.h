#pragma once

#include <concepts>
#include <optional>
#include <string_view>

/// Numbers and truth values from text, the same in every locale.
namespace Vorn::ParsingExtensions {

/// For bool, float, double and the signed and unsigned integers of 8 to 64 bits. Blanks around the text and a leading
/// "+" are allowed; "true" and "false" may be in any case. Nothing for any other text, or a number that does not fit.
template <class T>
std::optional<T> TryParse(std::string_view text);

template <class T>
T Parse(std::string_view text, T defaultValue) {
    return TryParse<T>(text).value_or(defaultValue);
}

}  // namespace Vorn::ParsingExtensions
