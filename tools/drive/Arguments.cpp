/*
 * Splits a command line into words and turns them into checked values. The constructor trims the
 * line, and Word, Rest and TrailingNumber each shorten _rest, so the order of calls decides which
 * argument is read. _rest is a view, so the text behind the line must outlive the object.
 */
#include "drive/Arguments.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

namespace Vorn {
namespace {

constexpr std::string_view Spaces = " \t\r";

std::string_view Trimmed(std::string_view text) {
    // With nothing but spaces the search gives npos, which min cuts to the size; below, npos + 1
    // wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Spaces), text.size()));
    return text.substr(0, text.find_last_not_of(Spaces) + 1);
}

template <class T>
std::optional<T> Parse(std::string_view word) {
    T number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The number must fill the whole word: "12x" stops at the x and is refused.
    return error == std::errc() && end == word.data() + word.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

Arguments::Arguments(std::string_view line) : _rest(Trimmed(line)) {}

void Arguments::End() const {
    if (!IsEmpty()) Fail("nothing more", _rest);
}

std::string_view Arguments::Word() {
    const std::string_view word = _rest.substr(0, _rest.find_first_of(Spaces));
    _rest = Trimmed(_rest.substr(word.size()));
    return word;
}

std::string Arguments::Rest() {
    if (IsEmpty()) Fail("an argument", _rest);
    return std::string(std::exchange(_rest, {}));
}

double Arguments::Number(double min, double max) {
    const std::string_view word = Word();
    const auto number = Parse<double>(word);
    // Written as a negated range so that NaN, which from_chars can read, fails too.
    if (!number || !(*number >= min && *number <= max)) Fail(fmt::format("a number from {} to {}", min, max), word);
    return *number;
}

int Arguments::Count() {
    const std::string_view word = Word();
    const auto count = Parse<int>(word);
    if (!count || *count < 0) Fail("a whole number from 0", word);
    return *count;
}

std::optional<Arguments> Arguments::TrailingNumber() {
    const std::size_t gap = _rest.find_last_of(Spaces);
    // In "Cell 2" the gap is 4 and "2" parses, so "Cell" stays behind.
    if (gap == std::string_view::npos || !Parse<double>(_rest.substr(gap + 1))) return std::nullopt;
    const Arguments last(_rest.substr(gap));
    _rest = Trimmed(_rest.substr(0, gap));
    return last;
}

bool Arguments::IsPoint() const {
    // Reads from a copy, so the words are still there for the caller.
    Arguments copy = *this;
    return Parse<double>(copy.Word()) && Parse<double>(copy.Word()) && copy.IsEmpty();
}

void Arguments::Fail(std::string_view expected, std::string_view found) {
    throw std::invalid_argument(found.empty() ? fmt::format("expected {}", expected)
                                              : fmt::format("expected {}, not '{}'", expected, found));
}

}  // namespace Vorn
