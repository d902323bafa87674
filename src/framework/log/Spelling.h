#pragma once

#include <charconv>
#include <cmath>
#include <iterator>
#include <span>

#include <utf8.h>

#include "framework/log/TextArgument.h"

namespace Vorn {

/// Spells values out as 16-bit characters, which it hands to `put` one by one. It allocates only for an object's
/// ToString and for text that is not valid UTF-8.
template <class Put>
class Spelling {
public:
    explicit Spelling(Put put) : _put(put) {}

    void Argument(const TextArgument& argument) { std::visit(*this, argument.value); }

    void Format(std::string_view format, std::span<const TextArgument> arguments) {
        std::size_t copied = 0;
        for (std::size_t open = format.find('{'); open != format.npos; open = format.find('{', open + 1)) {
            const std::size_t close = format.find_first_not_of("0123456789", open + 1);
            if (close == format.npos || format[close] != '}') continue;
            std::size_t number = 0;
            const auto parsed = std::from_chars(&format[open + 1], &format[close], number);
            if (parsed.ec == std::errc::result_out_of_range || number >= arguments.size()) continue;
            (*this)(format.substr(copied, open - copied));
            Argument(arguments[number]);
            copied = close + 1;
        }
        (*this)(format.substr(copied));
    }

    void operator()(std::monostate) { Ascii("null"); }
    void operator()(char16_t c) { _put(c); }
    void operator()(std::int64_t number) { Digits(number); }
    void operator()(std::uint64_t number) { Digits(number); }
    void operator()(const TextArgument::Object& object) { (*this)(std::string_view(object.toString(object.address))); }

    void operator()(std::u16string_view text) {
        for (const char16_t c : text) _put(c);
    }

    void operator()(std::string_view text) {
        if (!utf8::is_valid(text)) return (*this)(std::string_view(utf8::replace_invalid(text)));
        for (auto at = text.begin(); at != text.end();) {
            const auto start = at;
            utf8::unchecked::next(at);
            char16_t units[2];
            (*this)(std::u16string_view(units, utf8::unchecked::utf8to16(start, at, units)));
        }
    }

    /// Every step is in the number's own precision. Each shifts a bit out of the fraction, so the digits end.
    template <std::floating_point Real>
    void operator()(Real number) {
        if (std::isnan(number)) return Ascii("NaN");
        if (number < 0) _put(u'-');
        if (std::isinf(number)) return Ascii("Infinity");

        Real whole = 0;
        Real fraction = std::modf(std::abs(number), &whole);
        Digits(whole, std::chars_format::fixed, 0);
        _put(u'.');
        do {
            fraction = std::modf(fraction * 10, &whole);
            _put(static_cast<char16_t>(u'0' + static_cast<int>(whole)));
        } while (fraction != 0);
    }

private:
    void Ascii(std::string_view text) {
        for (const char c : text) _put(static_cast<char16_t>(c));
    }

    void Digits(auto... numberAndFormat) {
        char digits[320];  // The largest double has 309.
        Ascii({digits, std::to_chars(digits, std::end(digits), numberAndFormat...).ptr});
    }

    Put _put;
};

/// Writes UTF-8 to `out` and returns its end. Half a surrogate pair becomes U+FFFD.
template <class Out>
Out EncodeUtf8(std::u16string_view text, Out out) {
    const auto isHalf = [text](std::size_t i, char16_t kind) { return i < text.size() && (text[i] & 0xFC00) == kind; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isHalf(i, 0xD800) && isHalf(i + 1, 0xDC00)) {
            out = utf8::unchecked::utf16to8(&text[i], &text[i] + 2, out);
            ++i;
        } else {
            out = utf8::unchecked::append(isHalf(i, 0xD800) || isHalf(i, 0xDC00) ? 0xFFFD : text[i], out);
        }
    }
    return out;
}

}  // namespace Vorn
