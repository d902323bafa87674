#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/log/StructArray.h"
#include "framework/log/TextArgument.h"

namespace Vorn {

/// A buffer of 16-bit characters that never grows, for building text without allocating.
///
/// A write that does not fit, or that starts before position 0, throws std::out_of_range and writes nothing.
class UString {
public:
    static constexpr std::string_view newLine = "\n";

    explicit UString(int capacity) : _text(capacity, u'\0') {}
    UString(std::string_view text, int capacity) : UString(capacity) { Append(text); }

    int Length() const { return _length; }
    int Capacity() const { return static_cast<int>(_text.size()); }
    /// All Capacity characters.
    std::u16string_view UnsafeText() const { return _text; }
    explicit operator std::u16string_view() const { return _text; }
    /// Any of them, below Length or not.
    char16_t operator[](int index) const { return _text.at(index); }
    /// The first Length characters, as UTF-8.
    std::string ToString() const;

    /// These lengthen the text when they end beyond it.
    void Set(char16_t c, int offset) { Set({&c, 1}, 0, offset, 1); }
    void Set(std::u16string_view src, int srcOffset, int destOffset, int length);
    void Clear();

    /// A real number has a point and every digit of its fraction: 3.0, 123.45600128173828125.
    UString& Append(const TextArgument& value);
    UString& AppendLine() { return Append(newLine); }
    UString& operator+=(const TextArgument& value) { return Append(value); }
    /// How many characters Append writes for the value.
    static int _cnt(const TextArgument& value);

    /// "{1}" stands for the second argument and "{}" for the first. Whatever names no argument is copied.
    UString& AppendFormat(std::string_view format, std::span<const TextArgument> arguments = {});

    template <std::convertible_to<TextArgument>... Args>
    requires(sizeof...(Args) > 0) UString& AppendFormat(std::string_view format, const Args&... args) {
        const StructArray<TextArgument> arguments{sizeof...(Args), {args...}};
        return AppendFormat(format, std::span(arguments.items).first(sizeof...(Args)));
    }

    /// The same as a new text, of any length.
    static std::string Format(std::string_view format, std::span<const TextArgument> arguments);

private:
    void Require(std::int64_t length) const;
    template <class Spell>
    UString& Write(Spell spell);

    std::u16string _text;
    int _length = 0;
};

}  // namespace Vorn
