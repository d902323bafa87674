/*
 * Turns text into numbers or truth values, reporting failure as an empty optional instead of
 * throwing. Text is trimmed first; then truth values are compared as lower-case words and numbers
 * go through std::from_chars, which ignores the locale.
 */
#include "framework/extensions/ParsingExtensions.h"

#include <charconv>
#include <cmath>

#include "framework/extensions/TextExtensions.h"

namespace Vorn::ParsingExtensions {

template <class T>
std::optional<T> TryParse(std::string_view text) {
    text = TextExtensions::Trim(text);
    if constexpr (std::same_as<T, bool>) {
        const std::string word = TextExtensions::ToLower(text);
        if (word != "true" && word != "false") return std::nullopt;
        return word == "true";
    } else {
        // std::from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its
        // plus and is therefore refused; without that test it would be read as -5.
        if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
        T number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // Reading must use up the whole text: "12px" stops at the p and is refused. An unsigned
        // char refuses "300" as out of range. The finite test turns away "inf" and "nan", which
        // from_chars accepts for floating point.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
        return number;
    }
}

// The template's body is visible in this file alone, so a type without a line here would fail at
// link time.
template std::optional<bool> TryParse(std::string_view);
template std::optional<signed char> TryParse(std::string_view);
template std::optional<unsigned char> TryParse(std::string_view);
template std::optional<short> TryParse(std::string_view);
template std::optional<unsigned short> TryParse(std::string_view);
template std::optional<int> TryParse(std::string_view);
template std::optional<unsigned> TryParse(std::string_view);
template std::optional<long> TryParse(std::string_view);
template std::optional<unsigned long> TryParse(std::string_view);
template std::optional<long long> TryParse(std::string_view);
template std::optional<unsigned long long> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

}  // namespace Vorn::ParsingExtensions
