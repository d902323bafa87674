/*
 * Small text helpers that work byte by byte. Trim and Split return views into the caller's text,
 * which must outlive them; the others return new strings.
 */
#include "framework/extensions/TextExtensions.h"

namespace Vorn::TextExtensions {

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(Blanks);
    // Blank text has no first character to keep, and substr would throw on npos, so it is answered
    // separately.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> entries;
    // Steps past the last entry and its separator. The `<=` lets a text that ends in a separator
    // yield a final empty entry: "a," gives "a" and "", and an empty text gives one empty entry.
    for (std::size_t start = 0; start <= text.size(); start += entries.back().size() + 1) {
        entries.push_back(text.substr(start, text.find(separator, start) - start));
    }
    return entries;
}

std::string WithLineBreaks(std::string text) {
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

std::string Grouped(std::int64_t number, std::string_view separator) {
    std::string text = std::to_string(number);
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    // Works from the right so that earlier positions stay valid, and stops before a separator
    // could follow the sign: -1234567 becomes -1234,567 and then -1,234,567.
    for (std::size_t at = text.size(); at > firstDigit + 3;) text.insert(at -= 3, separator);
    return text;
}

}  // namespace Vorn::TextExtensions
